/*
 * Puts vibration behind one abstract service, so that callers ask for a time and a strength
 * without knowing the platform. The variants differ in how much of the request they honour: both,
 * the strength alone, or nothing.
 */
#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Service.h"

namespace wisp {

class Application;
class IVibrator;

// The order matters, as the values serve as indices into the table of amplitudes.
WISP_ENUM(VibrationImpact, Light, Medium, Heavy);

class AbstractPlatformVibration : public Service {
public:
    virtual void Vibrate(int vibrationTimeMilliseconds, VibrationImpact vibrationImpact) = 0;
    virtual void Stop() = 0;
};

/// Does nothing on any other platform.
class AndroidVibration : public AbstractPlatformVibration {
public:
    void Describe(Fields& fields) override;

    void Vibrate(int vibrationTimeMilliseconds, VibrationImpact vibrationImpact) override;
    void Stop() override;

private:
    Application* _application = nullptr;
    IVibrator* _nativeVibration = nullptr;
};

/// A haptic tap, which has a strength but no length.
class IosVibration : public AbstractPlatformVibration {
public:
    void Describe(Fields& fields) override;

    void Vibrate(int vibrationTimeMilliseconds, VibrationImpact vibrationImpact) override;
    // A tap is over in a moment and has no length to cut short.
    void Stop() override {}

private:
    IVibrator* _haptics = nullptr;
};

// Accepts every call and does nothing, so callers need no check of their own.
class EditorVibration : public AbstractPlatformVibration {
public:
    void Vibrate(int, VibrationImpact) override {}
    void Stop() override {}
};

} // namespace wisp
