/*
 * Loads the build's description from the app's resources on first demand and keeps it for the rest
 * of the run. The Map methods name the JSON keys, which have to match those the build script
 * writes.
 */
#include "framework/device/AppInfo.h"

#include "engine/core/Fields.h"
#include "engine/storage/AppSettings.h"
#include "framework/core/FileManager.h"

#include <fmt/core.h>

namespace wisp {

namespace {

// Gives "Configs/AppInfo.json"; the extension constant brings its own dot.
std::string AppInfoFile() {
    using Common::Consts;
    return fmt::format("{}/{}{}", Consts::AppInfoFilePath, Consts::AppInfoFileName,
                       Consts::AppInfoFileExtension);
}

} // namespace

void SubmoduleVersionData::Map(JsonRecord& json) {
    json("Name", name)("Branch", branch)("LastCommitTime", lastCommitTime);
}

void Common::AppInfoData::Map(JsonRecord& json) {
    json("BuildTimeUtc", buildTimeUtc)("AppVersionCode", appVersionCode)("SubmoduleVersions",
                                                                         submoduleVersions);
}

void AppInfo::Describe(Fields& fields) {
    fields.Injected(_files).Injected(_settings);
}

// The fallback is cached like a loaded file, so its build time stays that of the first call
// instead of moving on with each one. Callers get a reference to the cached copy.
const Common::AppInfoData& AppInfo::AppInfoData() {
    if (!_appInfoData)
        _appInfoData = _files->LoadFromResources<Common::AppInfoData>(AppInfoFile())
                           .value_or(Common::AppInfoData{.buildTimeUtc = DateTime::UtcNow(Time())});
    return *_appInfoData;
}

const std::string& AppInfo::DefaultSupportEmail() const {
    return _settings->GetString("supportEmail");
}

} // namespace wisp
