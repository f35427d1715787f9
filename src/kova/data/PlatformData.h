/*
 * Maps a catalogue of apps as a tree of three levels, from platform through category to app.
 */
#pragma once

#include "kova/data/AbstractKovaData.h"

namespace wisp {

WISP_ENUM(Platform, Unknown, Android, iOS);

constexpr DefaultUnknownEnumConverter JsonConverterOf(Platform) {
    return {};
}

struct AppData {
    void Map(JsonRecord& json) { json("Description", description)("BundleId", bundleId); }

    std::string description;
    std::string bundleId;
};

struct PlatformCategoryData {
    void Map(JsonRecord& json) {
        json("Description", description)("CategoryId", categoryId)("AppsList", appsList);
    }

    std::string description;
    /// The folder of its apps on the servers.
    std::string categoryId;
    // An app's entry carries no category of its own, so code that needs its folder must take
    // categoryId from the entry around it.
    std::vector<AppData> appsList;
};

/// The maker's apps on one platform.
struct PlatformData : AbstractKovaData {
    void Map(JsonRecord& json) { json("Platform", platform)("CategoriesData", categoriesData); }

    Platform platform = Platform::Unknown;
    std::vector<PlatformCategoryData> categoriesData;
};

} // namespace wisp
