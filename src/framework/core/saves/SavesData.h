#pragma once

#include <map>
#include <optional>
#include <string>

namespace wisp {

class JsonRecord;

struct UserInfoData {
    void Map(JsonRecord& json);

    /// None until an age is entered.
    std::optional<int> age;
    std::string userId;
    std::string email;
    std::string country;
};

struct UserSettingsData {
    void Map(JsonRecord& json);

    bool vibrationEnabled = true;
};

struct AppFlagsData {
    void Map(JsonRecord& json);

    bool appStarted = false;
};

struct AnalyticsData {
    void Map(JsonRecord& json);

    /// For each screen, the highest game cycle for which its funnel event was sent.
    std::map<std::string, int> funnelsData;
};

/// The root of the save file. The game's progress has a file of its own.
struct AbstractSavesData {
    void Map(JsonRecord& json);

    std::optional<UserInfoData> userInfoData;
    std::optional<UserSettingsData> userSettingsData;
    std::optional<AppFlagsData> appFlagsData;
    std::optional<AnalyticsData> analyticsData;
    std::optional<std::string> trafficSource;
    /// Where older versions kept the flag. Read, but never set.
    bool appStarted = false;
};

struct SavesData : AbstractSavesData {};

} // namespace wisp
