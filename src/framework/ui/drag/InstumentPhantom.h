#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Renderer;

/// Shows where a tool belongs, by flying a ghost of this object there. The ghost is only a picture: it has
/// nothing of its original but the renderers.
class InstumentPhantom : public Component {
public:
    static constexpr float PhantomSpeed = 10;

    InstumentPhantom() { SkipUpdates(); }

    /// The ghost flies below `guideParent`, at `speed` units a second.
    void Show(Transform& guideParent, const Transform& actionTransform, float speed = PhantomSpeed);

private:
    void OnDestroy() override;

    void MakeGhost();
    /// Switches the ghost off and lays it, transparent, over its original.
    void PutAway();
    void Fade(float alpha, float seconds);

    Handle<Object> _phantom;
    std::vector<Handle<Renderer>> _sprites;
};

} // namespace wisp
