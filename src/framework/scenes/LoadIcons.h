#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// Spins its object clockwise for good.
class RotateIconLoad : public Component {
    void OnFirstFrame() override;
};

/// Spins its object clockwise, a little more slowly, and from upright each time it becomes active.
class IconLoadRotation : public Component {
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace wisp
