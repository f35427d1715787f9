/*
 * Ties the progress records to their JSON keys and finds a location's record or an event's slot by
 * linear search. Mapping nests from the user's record through locations and their current cycle
 * down to single slots. The keys are the saved file's format: after a rename, values stored under
 * the old key are no longer found.
 */
#include "city/progress/UserData.h"

#include "framework/json/JsonRecord.h"

#include <algorithm>

namespace wisp::UserData {

void EventCurrentStateData::Map(JsonRecord& json) {
    json("EventId", eventId)("EventState", eventState)("EventAccessType", _eventAccessType);
}

void EventCurrentStateData::SetAccessType(EventAccessType accessType) {
    // Free only raises the flag and leaves the stored type alone. A slot stored as `reward` then
    // reads as free, yet is still written as `reward`; setting `reward` again lowers the flag.
    _forcedFree = accessType == EventAccessType::free;
    if (!_forcedFree)
        _eventAccessType = accessType;
}

void LocationCurrentStateData::Map(JsonRecord& json) {
    json("ActiveEvents", activeEvents);
}

// The pointer leads into the vector and dies when slots are added or the cycle is replaced.
EventCurrentStateData* LocationCurrentStateData::Find(EventId event) {
    const auto slot = std::ranges::find(activeEvents, event, &EventCurrentStateData::eventId);
    return slot == activeEvents.end() ? nullptr : &*slot;
}

void LocationData::Map(JsonRecord& json) {
    json("LocationId", locationId);
    json("LocationOpened", locationOpened);
    json("LocationVisited", locationVisited);
    json("CurrentState", currentState);
    json("SuperEventDemoModeComplete", superEventDemoModeComplete);
    json("SuperEventState", superEventState);
    json("CompletedGameCircles", completedGameCircles);
    json("RealCompletedGameCycles", realCompletedGameCycles);
    json("CompletedGameEvents", completedGameEvents);
    json("RealCompletedGameEvents", realCompletedGameEvents);
    json("LastTransitionCompleteGameEvents", lastTransitionCompleteGameEvents);
    json("UnlockForAdsCounter", unlockForAdsCounter);
}

void UserInfo::Map(JsonRecord& json) {
    json("Locations", locations);
    json("TotalCompletedEventsCount", totalCompletedEventsCount);
    json("SuperCatStartedTime", superCatStartedTime);
    json("ChooseLocationVisited", chooseLocationVisited);
    json("ShowBannerAtStart", showBannerAtStart);
}

LocationData* UserInfo::Find(LocationId location) {
    const auto record = std::ranges::find(locations, location, &LocationData::locationId);
    return record == locations.end() ? nullptr : &*record;
}

} // namespace wisp::UserData
