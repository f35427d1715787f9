#include "framework/core/saves/SavesService.h"

#include "engine/core/Core.h"
#include "engine/storage/Preferences.h"
#include "framework/core/FileManager.h"

namespace wisp {

namespace {

/// Where older versions kept the age.
constexpr std::string_view AgePrefsName = "USER_AGE";

template <class T>
T& Ensure(std::optional<T>& record) {
    return record ? *record : record.emplace();
}

} // namespace

SavesService::Parts::Parts(SavesService& service, SavesData& data)
    : userInfo(service.Services().Create<wisp::UserInfo>(Ensure(data.userInfoData),
                                                         Callback<>(&service, &SavesService::Save))),
      userSettings(Ensure(data.userSettingsData), {&service, &SavesService::Save}),
      appFlags(data, *service._preferences, {&service, &SavesService::Save}) {}

void SavesService::Describe(Fields& fields) {
    fields.Injected(_files).Injected(_preferences);
}

void SavesService::Initialize() {
    // Where both exist, the one under the present name is the newer, and stays.
    _files->MoveFile(OldSaveFileName, SaveFileName);
    Load();
    _parts.emplace(*this, *_data);
}

void SavesService::Load() {
    const Loaded<SavesData> loaded = _files->Load<SavesData>(SaveFileName);
    if (loaded.damaged)
        _files->SetAside(SaveFileName);
    _data = loaded.value_or(SavesData());
    if (loaded)
        MigrateAge();
    else
        Save();
}

void SavesService::MigrateAge() {
    std::optional<UserInfoData>& user = _data->userInfoData;
    if (!user || user->age || !_preferences->HasKey(AgePrefsName))
        return;
    user->age = _preferences->GetInt(AgePrefsName);
    // The preference is the only copy until the file holds the age.
    if (Save())
        _preferences->DeleteKey(AgePrefsName);
}

void SavesService::SetTrafficSource(std::string trafficSource) {
    _data.value().trafficSource = std::move(trafficSource);
    Save();
}

bool SavesService::CheckFunnelsEvent(const std::string& screenId, int cycleId) {
    auto& funnels = Ensure(_data.value().analyticsData).funnelsData;
    if (const auto sent = funnels.find(screenId); sent != funnels.end() && sent->second >= cycleId)
        return false;
    funnels[screenId] = cycleId;
    Save();
    return true;
}

bool SavesService::Save() {
    return _data && _files->Save(SaveFileName, *_data);
}

} // namespace wisp
