#pragma once

#include "engine/core/Service.h"
#include "framework/util/DateTime.h"

namespace wisp {

class AppSettings;
class FileManager;
class JsonRecord;

struct SubmoduleVersionData {
    void Map(JsonRecord& json);

    std::string name;
    std::string branch;
    DateTime lastCommitTime;
};

// The remote data has an AppInfoData of its own.
namespace Common {

struct AppInfoData {
    void Map(JsonRecord& json);

    DateTime buildTimeUtc;
    std::string appVersionCode;
    std::vector<SubmoduleVersionData> submoduleVersions;
};

struct Consts {
    static constexpr std::string_view AppInfoFilePath = "Configs";
    static constexpr std::string_view AppInfoFileName = "AppInfo";
    static constexpr std::string_view AppInfoFileExtension = ".json";
    static constexpr DateTime::Parts SubmodulesVersionsStartingPoint{.year = 2021, .month = 11, .day = 1};
};

} // namespace Common

/// What the build wrote down about itself; see cmake/WriteAppInfo.cmake.
class AppInfo : public Service {
public:
    void Describe(Fields& fields) override;

    /// Without the file, a build of no version that was made at the first call.
    const Common::AppInfoData& AppInfoData();
    const std::string& DefaultSupportEmail() const;

private:
    FileManager* _files = nullptr;
    AppSettings* _settings = nullptr;
    std::optional<Common::AppInfoData> _appInfoData;
};

} // namespace wisp
