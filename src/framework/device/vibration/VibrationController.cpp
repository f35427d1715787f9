/*
 * Checks the user's setting, then sends one pulse straight to the platform or starts a routine
 * that sends several. Initialize creates the platform object that Vibrate uses without a null
 * check, so it has to run first.
 */
#include "framework/device/vibration/VibrationController.h"

#include "engine/core/Core.h"
#include "framework/core/saves/SavesService.h"

namespace wisp {

void VibrationController::Describe(Fields& fields) {
    fields.Injected(_savesService);
}

void VibrationController::Initialize() {
    _platformVibration = Services().Create<AndroidVibration>();
}

void VibrationController::Vibrate(int vibrationTimeMilliseconds, VibrationImpact vibrationImpact, int cycles,
                                  int cycleDelayMilliseconds) {
    if (!_savesService->UserSettings().VibrationSettings().VibrationEnabled())
        return;
    _platformVibration->Stop();
    if (cycles < 2) {
        _platformVibration->Vibrate(vibrationTimeMilliseconds, vibrationImpact);
        return;
    }
    // Series starts its wait right after sending a pulse, so the wait has to cover both pulse and
    // pause: 200 ms and 100 ms give 0.3 seconds.
    const float period =
        static_cast<float>(vibrationTimeMilliseconds) + static_cast<float>(cycleDelayMilliseconds);
    _sequence.Stop();
    _sequence = Start(Series(vibrationTimeMilliseconds, vibrationImpact, cycles, period / 1000));
}

Routine VibrationController::Series(int milliseconds, VibrationImpact impact, int cycles,
                                    float periodSeconds) {
    for (int cycle = 0; cycle < cycles; ++cycle) {
        _platformVibration->Vibrate(milliseconds, impact);
        co_await Seconds(periodSeconds);
    }
}

} // namespace wisp
