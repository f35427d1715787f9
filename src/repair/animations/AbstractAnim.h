#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// Shows a repair step on the broken thing.
class AbstractAnim : public Component {
public:
    AbstractAnim() { SkipUpdates(); }

    /// Poses things as they are for as long as the step is still to be done.
    virtual void SetBrokenPose() {}
    /// With a time of 0, every motion lands at once.
    void Anim(float time) { Start(Steps(time)); }

private:
    virtual Routine Steps(float time) = 0;
};

} // namespace wisp
