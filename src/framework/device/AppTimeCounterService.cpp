/*
 * Adds each frame's unscaled time to a session counter in memory and to a total in the
 * preferences. A pause stores the session's length, and the return decides whether that session
 * goes on or is reported and restarted.
 */
#include "framework/device/AppTimeCounterService.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"

#include <cmath>

namespace wisp {

namespace {

constexpr double SecondsToResetSession = 120;
constexpr float ShortestSessionSeconds = 1;

} // namespace

void AppTimeCounterService::Describe(Fields& fields) {
    fields.Injected(_application);
    _totalSessionTimer.Describe(fields);
    _lastSessionTimer.Describe(fields);
}

// Reports the session that an earlier run stored at its last pause; one of a second or less is
// ignored.
void AppTimeCounterService::Initialize() {
    if (LastSessionTimer() > ShortestSessionSeconds)
        OnSessionInterrupt(LastSessionTimerMin());
}

void AppTimeCounterService::OnActivate() {
    Listen(_application->OnPause, &AppTimeCounterService::OnApplicationPause);
}

void AppTimeCounterService::FrameUpdate() {
    _currentSessionTimer += Time().UnscaledDelta();

    // After some hours a float is too coarse for a single frame, so the remainder is carried along.
    const double total = _uncounted + TotalSessionTimer() + Time().UnscaledDelta();
    _totalSessionTimer.SetValue(static_cast<float>(total));
    // Reading the total back shows what the float really kept. At 524288 seconds floats lie 0.0625
    // apart, so a frame of 0.016 rounds away; two carried frames make 0.032, which rounds up a
    // step and leaves about -0.03.
    _uncounted = total - TotalSessionTimer();
}

// An absence of exactly 120 seconds continues the session. The difference is taken as absolute
// because the wall clock may be set back meanwhile. A return without a noted pause also starts
// anew.
void AppTimeCounterService::OnApplicationPause(bool paused) {
    if (paused) {
        _appSuspendTime = Time().Wall();
        _lastSessionTimer.SetValue(CurrentSessionTimer());
    } else if (!_appSuspendTime || std::abs(Time().Wall() - *_appSuspendTime) > SecondsToResetSession) {
        // Comes before the reset, so listeners can still read the old session's counter.
        OnSessionInterrupt(LastSessionTimerMin());
        ResetSessionTimeService();
    }
}

} // namespace wisp
