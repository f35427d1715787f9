#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Cameras;

/// Makes its object seem far or near, whether it is the camera that moves or the object's parent. It stands
/// where it was authored when the camera looks at the parent's origin.
class Parallax : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void AfterFrameUpdate() override;

    /// How fast it passes by, each way: 1 is as fast as its parent, and 0 stays with the camera.
    Vec2 _speed{1, 1};
    /// Authored only so that a clone, made in mid-scroll, knows it.
    std::optional<Vec2> _home;
    Cameras* _cameras = nullptr;
};

} // namespace wisp
