/*
 * Turns an impact into an amplitude for the native vibrator. The Android variant checks the
 * platform before each call, while the iOS one drops the caller's duration for a fixed short tap.
 */
#include "framework/device/vibration/PlatformVibration.h"

#include "engine/core/Fields.h"
#include "engine/device/Application.h"
#include "engine/device/IVibrator.h"

#include <array>

namespace wisp {

namespace {

constexpr int HapticTapMilliseconds = 10;

int AmplitudeOf(VibrationImpact impact) {
    // Indexed by the enum's order: Light is 1, Medium 127, Heavy 255. The two must change
    // together, as `at` throws for an impact beyond the table.
    constexpr std::array Amplitudes{1, 127, 255};
    return Amplitudes.at(static_cast<size_t>(impact));
}

} // namespace

void AndroidVibration::Describe(Fields& fields) {
    fields.Injected(_application).Injected(_nativeVibration);
}

void AndroidVibration::Vibrate(int vibrationTimeMilliseconds, VibrationImpact vibrationImpact) {
    if (_application->Platform() == RuntimePlatform::Android)
        _nativeVibration->Vibrate(vibrationTimeMilliseconds, AmplitudeOf(vibrationImpact));
}

void AndroidVibration::Stop() {
    if (_application->Platform() == RuntimePlatform::Android)
        _nativeVibration->Cancel();
}

void IosVibration::Describe(Fields& fields) {
    fields.Injected(_haptics);
}

void IosVibration::Vibrate(int, VibrationImpact vibrationImpact) {
    _haptics->Vibrate(HapticTapMilliseconds, AmplitudeOf(vibrationImpact));
}

} // namespace wisp
