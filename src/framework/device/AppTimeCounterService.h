#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "framework/core/SerializedPrefs.h"

namespace wisp {

class Application;

/// Counts the seconds in which the app is in use: over all runs, and in this session. A long absence starts
/// a new session.
class AppTimeCounterService : public Component, public IInitializable {
public:
    /// With the length of the session before, in minutes.
    Event<float> OnSessionInterrupt;

    void Describe(Fields& fields) override;
    void Initialize() override;

    float TotalSessionTimer() const { return _totalSessionTimer.Value(); }
    float TotalSessionTimerMin() const { return TotalSessionTimer() / SecondsPerMinute; }
    /// The session's length at the last pause.
    float LastSessionTimer() const { return _lastSessionTimer.Value(); }
    float LastSessionTimerMin() const { return LastSessionTimer() / SecondsPerMinute; }
    float CurrentSessionTimer() const { return static_cast<float>(_currentSessionTimer); }

    void ResetSessionTimeService() { _currentSessionTimer = 0; }

private:
    static constexpr float SecondsPerMinute = 60;

    void OnActivate() override;
    void FrameUpdate() override;
    void OnApplicationPause(bool paused);

    Application* _application = nullptr;
    SerializedPrefsFloat _totalSessionTimer{"Common.TotalSessionTimer", 0};
    SerializedPrefsFloat _lastSessionTimer{"Common.LastSessionTimer", 0};
    double _currentSessionTimer = 0;
    /// What rounding has kept out of the stored total so far.
    double _uncounted = 0;
    std::optional<double> _appSuspendTime;
};

} // namespace wisp
