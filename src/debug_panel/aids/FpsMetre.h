/*
 * Holds a frame time, starting from zero, together with a label, and cancels its delayed calls on
 * deactivation so that none outlives the active state.
 */
#pragma once

#include "engine/base/Handle.h"
#include "engine/core/Component.h"

namespace wisp {

class Label;

/// Shows the smoothed time between drawn frames.
class FpsMetre : public Component {
public:
    void Describe(Fields& fields) override;

    bool Enabled() const;
    void SetState(bool state);

private:
    void OnActivate() override;
    void FrameUpdate() override;
    void OnDeactivate() override { CancelDelayedCalls(); }

    Handle<Label> _label;
    float _deltaTime = 0;
};

} // namespace wisp
