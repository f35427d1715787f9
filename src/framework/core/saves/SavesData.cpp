/*
 * Ties each field of the save file to its JSON key, with the root record nesting the smaller ones.
 */
#include "framework/core/saves/SavesData.h"

#include "framework/json/JsonRecord.h"

namespace wisp {

void UserInfoData::Map(JsonRecord& json) {
    json("Age", age)("UserId", userId)("Email", email)("Country", country);
}

void UserSettingsData::Map(JsonRecord& json) {
    json("VibrationEnabled", vibrationEnabled);
}

void AppFlagsData::Map(JsonRecord& json) {
    json("AppStarted", appStarted);
}

void AnalyticsData::Map(JsonRecord& json) {
    json("FunnelsData", funnelsData);
}

// The root has an AppStarted key besides the one inside AppFlagsData. They are separate values,
// and AppFlags accepts either.
void AbstractSavesData::Map(JsonRecord& json) {
    json("UserInfoData", userInfoData);
    json("UserSettingsData", userSettingsData);
    json("AppFlagsData", appFlagsData);
    json("AnalyticsData", analyticsData);
    json("TrafficSource", trafficSource);
    json("AppStarted", appStarted);
}

} // namespace wisp
