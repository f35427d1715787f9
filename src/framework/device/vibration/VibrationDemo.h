#pragma once

#include "engine/core/Component.h"
#include "framework/device/vibration/PlatformVibration.h"
#include "framework/ui/buttons/AuthoredCall.h"

namespace wisp {

class Label;
class VibrationController;

/// Lets a developer try out vibrations. Its buttons call "Vibrate", and "SetImpact" with an impact's number.
class VibrationDemo : public Component, public ICallTarget {
public:
    void Describe(Fields& fields) override;
    bool Call(const AuthoredCall& call) override;

    /// The first field that holds no whole number is cleared instead.
    void Vibrate();

private:
    void OnFirstFrame() override;

    Handle<Label> _duration;
    Handle<Label> _cyclesCount;
    Handle<Label> _cycleDelay;
    VibrationImpact _impact = VibrationImpact::Light;
    std::vector<Handle<Object>> _iosControls;
    VibrationController* _vibrationController = nullptr;
};

} // namespace wisp
