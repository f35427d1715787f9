/*
 * Builds the text of each game event from fixed words and the names of locations, contents and
 * events, and hands it to LogEvent. The one thing it remembers itself is the last focused
 * location.
 */
#include "services/analytics/groups/WispFunnelsEventsGroup.h"

#include <fmt/core.h>
#include <utility>

namespace wisp {

namespace {

// Any launch type but a drag or a click gives an empty prefix, and the text of ActivateMinigame
// then starts with its underscore.
std::string_view LaunchText(LocationEventLauchType launchType) {
    switch (launchType) {
    case LocationEventLauchType::DragCharacter:
        return "PlayGear";
    case LocationEventLauchType::Click:
    case LocationEventLauchType::DoubleClick:
        return "PlayLaunch";
    default:
        return "";
    }
}

} // namespace

void WispFunnelsEventsGroup::FocusLocationPanel(LocationId location, bool force) {
    // The exchange stands left of the "or", so it runs on forced calls too and keeps the previous
    // location current. Unforced focus on A, A, B, A sends three events.
    if (std::exchange(_previousLocation, location) != location || force)
        LogEvent(fmt::format("LocationShow_{}", NameOf(location)));
}

void WispFunnelsEventsGroup::SelectLocationPanel(LocationId location, ContentType contentType) {
    LogEvent(fmt::format("LocationClick_{}_{}", NameOf(location), NameOf(contentType)));
}

void WispFunnelsEventsGroup::SelectLocationPanel(LocationId location) {
    LogEvent(fmt::format("LocationClick_{}_Block", NameOf(location)));
}

void WispFunnelsEventsGroup::ActivateMinigame(LocationEventLauchType launchType, EventAccessType accessType) {
    LogEvent(fmt::format("{}_{}", LaunchText(launchType), NameOf(accessType)));
}

void WispFunnelsEventsGroup::FillProgressBar(LocationId location) {
    LogEvent(fmt::format("ProgressBarFull_{}", NameOf(location)));
}

void WispFunnelsEventsGroup::TransitionToNextLocation(LocationId location) {
    LogEvent(fmt::format("ProgressBarClick_{}", NameOf(location)));
}

void WispFunnelsEventsGroup::LogGameplay(LocationId location, std::string_view event,
                                         std::string_view stage) {
    // The location leads here and the stage ends the text, as in "_GameplayEvent_Super1_start"
    // after the location's name.
    LogEvent(fmt::format("{}_GameplayEvent_{}_{}", NameOf(location), event, stage));
}

} // namespace wisp
