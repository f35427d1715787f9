#pragma once

#include "engine/core/Component.h"
#include "framework/core/SerializedPrefs.h"

#include <map>

namespace wisp {

class Application;
class JsonRecord;

class AnalyticsTimer {
public:
    explicit AnalyticsTimer(bool saved = false) : _saved(saved) {}

    void Map(JsonRecord& json);

    void Tick(float seconds) { _timerValue += _paused ? 0 : seconds; }
    void Pause() { _paused = true; }
    void Continue() { _paused = false; }
    void Reset() { *this = AnalyticsTimer(_saved); }

    float TimerValue() const { return _timerValue; }
    /// Whether it is kept from run to run.
    bool Saved() const { return _saved; }

private:
    bool _paused = false;
    float _timerValue = 0;
    bool _saved;
};

/// Stopwatches by name, for events that tell how long something took. Unknown names are ignored.
class AnalyticsAdvanceEventsTimers : public Component {
public:
    void Describe(Fields& fields) override;

    void StartTimer(const std::string& id, bool saved);
    void PauseTimer(const std::string& id);
    void ContinueTimer(const std::string& id);
    /// Removes the timer and answers its seconds.
    float CompleteTimer(const std::string& id);
    void StopTimer(const std::string& id) { _timers.erase(id); }
    void StopAllTimers() { _timers.clear(); }

private:
    using Timers = std::map<std::string, AnalyticsTimer>;

    void OnCreate() override;
    void FrameUpdate() override;
    void OnPause(bool paused);

    Application* _application = nullptr;
    SerializedPrefsString _stored{"ANALYTICS_TIMERS", "{}"};
    Timers _timers;
};

} // namespace wisp
