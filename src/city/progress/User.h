#pragma once

#include "ads/rules/ICompletedEventsCounter.h"
#include "city/progress/UserData.h"
#include "engine/core/Service.h"
#include "framework/neighbours/IGameCycleCounter.h"

namespace wisp {

class FileManager;
class Preferences;

namespace UserData {

/// Owns the player's progress. Everybody changes the one record in place, and then saves it.
class User : public Service, public IGameCycleCounter, public ICompletedEventsCounter {
public:
    static constexpr std::string_view UserDataFile = "UserData";
    static constexpr std::string_view UserDataDefaultFilePath = "Settings/DefaultValues/UserData";

    void Describe(Fields& fields) override;

    /// It has a record for every playable location, and those stay where they are for the whole run.
    UserData::UserInfo& UserInfo() { return _userInfo; }
    /// Returns when the progress is on the disk, and with it the preferences, which hold the decorations.
    void Save();

    int TotalRealCompletedGameCycles() const override;
    int RealCompletedGameEvents(LocationId locationId) const override;

private:
    void OnInjected() override;

    UserData::UserInfo Load() const;

    FileManager* _files = nullptr;
    Preferences* _preferences = nullptr;
    UserData::UserInfo _userInfo;
};

} // namespace UserData

} // namespace wisp
