#include "city/progress/User.h"

#include "city/progress/PlayableLocations.h"
#include "engine/core/Core.h"
#include "engine/storage/Preferences.h"
#include "framework/core/FileManager.h"

#include <algorithm>

namespace wisp::UserData {

namespace {

/// More than a lifetime of play, and far from where sums of counters would overflow.
constexpr int HighestCount = 1'000'000;

void MendCounters(UserInfo& info) {
    const auto mend = [](auto&... counts) { ((counts = std::clamp(counts, 0, HighestCount)), ...); };
    mend(info.totalCompletedEventsCount);
    for (LocationData& data : info.locations) {
        mend(data.completedGameCircles, data.realCompletedGameCycles, data.completedGameEvents,
             data.realCompletedGameEvents, data.unlockForAdsCounter);

        // Older files lack the "real" counters.
        data.realCompletedGameCycles = std::max(data.realCompletedGameCycles, data.completedGameCircles);
        data.realCompletedGameEvents = std::max(data.realCompletedGameEvents, data.completedGameEvents);
    }
}

} // namespace

void User::Describe(Fields& fields) {
    fields.Injected(_files).Injected(_preferences);
}

void User::OnInjected() {
    _userInfo = Load();

    for (const LocationId location : PlayableLocations)
        if (!_userInfo.Find(location))
            _userInfo.locations.push_back({.locationId = location});
    MendCounters(_userInfo);
}

UserInfo User::Load() const {
    Obsolete::FileManager files(*_files);
    if (files.IsFileExists(UserDataFile)) {
        if (const auto stored = files.LoadData<UserData::UserInfo>(UserDataFile))
            return *stored;
        files.SetAside(UserDataFile);
    }
    return files.LoadConfigFromResources<UserData::UserInfo>(UserDataDefaultFilePath, false)
        .value_or(UserData::UserInfo{});
}

int User::TotalRealCompletedGameCycles() const {
    int cycles = 0;
    for (const LocationData& location : _userInfo.locations)
        cycles += location.realCompletedGameCycles;
    return cycles;
}

int User::RealCompletedGameEvents(LocationId locationId) const {
    const auto found = std::ranges::find(_userInfo.locations, locationId, &LocationData::locationId);
    return found == _userInfo.locations.end() ? 0 : found->realCompletedGameEvents;
}

void User::Save() {
    // The preferences go first, and the writer keeps that order on the disk: a kill between the two may
    // repeat a decoration's cycle, but never loses one.
    _preferences->Write();
    Obsolete::FileManager(*_files).SaveData(UserDataFile, _userInfo);
}

} // namespace wisp::UserData
