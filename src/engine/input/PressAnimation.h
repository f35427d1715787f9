#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// While enabled, squeezes its object under the finger that presses the nearest UIItem at or above it.
class PressAnimation : public Component {
public:
    PressAnimation() { SkipUpdates(); }

    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Squeeze();
    void Relax();

    float _scale = 0.9f;
    float _seconds = 0.1f;
    /// Known from a press until the object is back at it.
    std::optional<Vec2> _restScale;
};

} // namespace wisp
