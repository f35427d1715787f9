/*
 * Brings up the save file and the objects that edit it. Startup moves an old file to its present
 * name, loads the data, then builds the parts on top of it. The parts write into the loaded data
 * directly and call Save after a change, so the data and its records must stay in place while the
 * parts live.
 */
#include "framework/core/saves/SavesService.h"

#include "engine/core/Core.h"
#include "engine/storage/Preferences.h"

namespace wisp {

namespace {

/// Where older versions kept the age.
constexpr std::string_view AgePrefsName = "USER_AGE";

template <class T>
T& Ensure(std::optional<T>& record) {
    return record ? *record : record.emplace();
}

} // namespace

// Records absent from the file are created here, because the parts keep references to them.
// UserInfo is made through the services since it has a dependency to be injected.
SavesServiceBase::Parts::Parts(SavesServiceBase& service, AbstractSavesData& data)
    : userInfo(service.Services().Create<wisp::UserInfo>(Ensure(data.userInfoData),
                                                         Callback<>(&service, &SavesServiceBase::Save))),
      userSettings(Ensure(data.userSettingsData), {&service, &SavesServiceBase::Save}),
      appFlags(data, *service._preferences, {&service, &SavesServiceBase::Save}) {}

void SavesServiceBase::Describe(Fields& fields) {
    fields.Injected(_files).Injected(_preferences);
}

void SavesServiceBase::Initialize() {
    // Where both exist, the one under the present name is the newer, and stays.
    _files->MoveFile(OldSaveFileName, SaveFileName);
    // Must precede the parts: Data() throws until something is loaded.
    Load();
    _parts.emplace(*this, Data());
}

// Runs during Load, before the parts exist, and so writes to the record itself. An age already in
// the file wins over the preference. If the write fails, the key stays and a later run can try
// again.
void SavesServiceBase::MigrateAge() {
    std::optional<UserInfoData>& user = Data().userInfoData;
    if (!user || user->age || !_preferences->HasKey(AgePrefsName))
        return;
    user->age = _preferences->GetInt(AgePrefsName);
    // The preference is the only copy until the file holds the age.
    SaveThen({this, [this](bool written) {
                  if (written)
                      _preferences->DeleteKey(AgePrefsName);
              }});
}

void SavesServiceBase::SetTrafficSource(std::string trafficSource) {
    Data().trafficSource = std::move(trafficSource);
    Save();
}

// Keeps only the highest cycle per screen. With 2 stored, cycle 2 or 1 gives false, while 3 gives
// true and is stored in its place.
bool SavesServiceBase::CheckFunnelsEvent(const std::string& screenId, int cycleId) {
    auto& funnels = Ensure(Data().analyticsData).funnelsData;
    if (const auto sent = funnels.find(screenId); sent != funnels.end() && sent->second >= cycleId)
        return false;
    funnels[screenId] = cycleId;
    Save();
    return true;
}

} // namespace wisp
