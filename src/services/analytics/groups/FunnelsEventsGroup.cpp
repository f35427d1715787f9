/*
 * Keeps the id of the current screen, announces it and reports screen starts. A level id is first
 * looked up in the scene table; StartScreen and ContinueScreen then both go through SetScreen, but
 * only the former logs.
 */
#include "services/analytics/groups/FunnelsEventsGroup.h"

#include "engine/core/Core.h"
#include "framework/core/saves/SavesService.h"
#include "services/analytics/AnalyticsEventsData.h"

namespace wisp {

void FunnelsEventsGroup::Describe(Fields& fields) {
    AbstractEventsGroup::Describe(fields);
    fields.Injected(_savesService).Injected(_eventsData);
}

void FunnelsEventsGroup::SetScreen(std::string_view screenId) {
    // Stored before the event is raised, so that handlers reading CurrentScreenId() get the new
    // screen.
    _currentScreenId = screenId;
    OnChangeScreen();
}

void FunnelsEventsGroup::StartScreen(std::string_view screenId) {
    if (screenId.empty())
        return;
    SetScreen(screenId);
    LogScreenStart(std::string(screenId));
}

void FunnelsEventsGroup::ContinueScreen(std::string_view screenId) {
    if (!screenId.empty())
        SetScreen(screenId);
}

void FunnelsEventsGroup::LogScreenStart(const std::string& screenId) {
    if (_savesService->CheckFunnelsEvent(screenId, _eventsData->CurrentGameCycleId()))
        LogEvent(screenId + "_start");
}

// A level missing from the table gives an empty view, which both callers ignore.
std::string_view FunnelsEventsGroup::ScreenOf(LevelId levelId) const {
    const auto screen = _eventsData->ScenesIds.find(levelId);
    return screen == _eventsData->ScenesIds.end() ? std::string_view() : screen->second;
}

} // namespace wisp
