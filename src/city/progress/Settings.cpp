/*
 * Loads the city's tuning table once and finds its rows by location, event or reward. The Map
 * methods tie the fields to the keys of the settings file, and OnInjected fills the table. Each
 * public lookup passes CheckLoaded before FindRow scans the rows from the top. The pointers handed
 * out lead into the table kept here, so callers must neither free them nor use them after the
 * service is gone.
 */
#include "city/progress/Settings.h"

#include "engine/core/Core.h"
#include "framework/core/FileManager.h"

#include <algorithm>

namespace wisp {

void LocationAvailabilitySettings::Map(JsonRecord& json) {
    json("AdsContentType", adsContentType)("SubContentType", subContentType);
}

namespace GameSettings {

void LocationRewardSettings::Map(JsonRecord& json) {
    json("LocationRewardId", locationRewardId)("RewardOnCycle", rewardOnCycle);
}

void LocationSettings::Map(JsonRecord& json) {
    json("LocationId", locationId);
    json("LocationAvailabilitySettings", locationAvailabilitySettings);
    json("MinEventsPerGameCycle", minEventsPerGameCycle);
    json("MaxEventsPerGameCycle", maxEventsPerGameCycle);
    json("SuperEvent", superEvent);
    json("Events", events);
    json("Rewards", rewards);
}

void LocationsSettings::Map(JsonRecord& json) {
    json("Locations", locations);
}

void Settings::Describe(Fields& fields) {
    fields.Injected(_files);
}

void Settings::OnInjected() {
    _locationsSettings = _files->LoadFromResources<LocationsSettings>(LocationsFilePath);
    if (!_locationsSettings)
        LogError("Missing Locations settings file");
}

bool Settings::CheckLoaded() const {
    if (!_locationsSettings)
        LogError("Locations settings is not loaded");
    return _locationsSettings.has_value();
}

template <class Test>
const LocationSettings* Settings::FindRow(Test matches) const {
    // Dereferences the optional unchecked, so callers must have had true from CheckLoaded. If
    // several rows match, the first one wins.
    const auto row = std::ranges::find_if(_locationsSettings->locations, matches);
    return row == _locationsSettings->locations.end() ? nullptr : &*row;
}

const LocationSettings* Settings::GetLocationSettings(LocationId locationId) const {
    if (!CheckLoaded())
        return nullptr;
    const auto* found = FindRow([&](const LocationSettings& row) { return row.locationId == locationId; });
    if (!found)
        LogError("Missing location settings with id = {}", NameOf(locationId));
    return found;
}

const LocationSettings* Settings::GetLocationSettings(EventId eventId) const {
    if (!CheckLoaded())
        return nullptr;
    // All pools are searched before any super event. An event that is the super event of row 1 and
    // in the pool of row 3 therefore yields row 3.
    const auto* found =
        FindRow([&](const LocationSettings& row) { return std::ranges::count(row.events, eventId) > 0; });
    if (!found)
        found = FindRow([&](const LocationSettings& row) { return row.superEvent == eventId; });
    if (!found)
        LogError("Not fount location wich contains event with id = {}", NameOf(eventId));
    return found;
}

const LocationSettings* Settings::GetLocationSettings(LocationRewardId rewardId) const {
    if (!CheckLoaded())
        return nullptr;
    const auto* found = FindRow([&](const LocationSettings& row) {
        return std::ranges::count(row.rewards, rewardId, &LocationRewardSettings::locationRewardId) > 0;
    });
    if (!found)
        LogError("Missing location settings with reward id = {}", NameOf(rewardId));
    return found;
}

// A miss is an ordinary answer here, so unlike the lookups above it logs nothing; only a table
// that failed to load is reported.
bool Settings::IsSuperEvent(EventId eventId) const {
    return CheckLoaded() && FindRow([&](const LocationSettings& row) { return row.superEvent == eventId; });
}

} // namespace GameSettings

} // namespace wisp
