/*
 * Runs named stopwatches that grow by the frame delta, and carries the ones marked as saved over
 * to the next run. Creation restores them from JSON in the preferences, and a pause of the
 * application writes them back.
 */
#include "services/analytics/timers/AnalyticsTimers.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "framework/json/JsonRecord.h"

namespace wisp {

WISP_COMPONENT(AnalyticsAdvanceEventsTimers);

void AnalyticsTimer::Map(JsonRecord& json) {
    json("Paused", _paused)("TimerValue", _timerValue)("Saved", _saved);
}

void AnalyticsAdvanceEventsTimers::Describe(Fields& fields) {
    fields.Injected(_application);
    _stored.Describe(fields);
}

void AnalyticsAdvanceEventsTimers::OnCreate() {
    // When the stored text gives no timers, the map starts empty.
    _timers = TryParseJson<Timers>(_stored.Value()).value_or(Timers());
    _application->OnPause.Subscribe(this, &AnalyticsAdvanceEventsTimers::OnPause);
}

void AnalyticsAdvanceEventsTimers::FrameUpdate() {
    for (auto& [id, timer] : _timers)
        timer.Tick(Time().Delta());
}

void AnalyticsAdvanceEventsTimers::OnPause(bool paused) {
    if (!paused)
        return;
    Timers saved = _timers;
    // Filters a copy, so the timers that are not saved keep running in the live map after the
    // pause.
    std::erase_if(saved, [](const auto& entry) { return !entry.second.Saved(); });
    _stored.SetValue(ToJsonText(saved));
}

void AnalyticsAdvanceEventsTimers::StartTimer(const std::string& id, bool saved) {
    // An id already in the map keeps its entry and its saved flag; Reset then zeroes the time and
    // lifts a pause.
    _timers.try_emplace(id, saved).first->second.Reset();
}

void AnalyticsAdvanceEventsTimers::PauseTimer(const std::string& id) {
    if (const auto timer = _timers.find(id); timer != _timers.end())
        timer->second.Pause();
}

void AnalyticsAdvanceEventsTimers::ContinueTimer(const std::string& id) {
    if (const auto timer = _timers.find(id); timer != _timers.end())
        timer->second.Continue();
}

float AnalyticsAdvanceEventsTimers::CompleteTimer(const std::string& id) {
    // Extracting the node removes the entry but keeps its value readable. An unknown id gives an
    // empty node, and so 0.
    const auto timer = _timers.extract(id);
    return timer ? timer.mapped().TimerValue() : 0;
}

} // namespace wisp
