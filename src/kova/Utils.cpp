/*
 * Finds out which app this is and which category of the platform data lists it.
 */
#include "kova/Utils.h"

#include "engine/device/Application.h"
#include "kova/ServerInput.h"
#include "kova/data/PlatformData.h"

#include <algorithm>

namespace wisp::Kova::Utils {

std::string GetBundleId() {
    return std::string(Application::Identifier);
}

// An unusable id such as "a/b" is skipped and the search goes on, so a later category "kids" with
// the same app wins. An empty id is accepted and ends the search.
std::string GetCategoryId(std::span<const PlatformCategoryData> categoriesData, std::string_view bundleId) {
    for (const PlatformCategoryData& category : categoriesData) {
        const bool usable = category.categoryId.empty() || ServerInput::IsSafeSegment(category.categoryId);
        if (usable && std::ranges::count(category.appsList, bundleId, &AppData::bundleId) > 0)
            return category.categoryId;
    }
    return {};
}

} // namespace wisp::Kova::Utils
