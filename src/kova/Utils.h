#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wisp {

struct PlatformCategoryData;

namespace Kova::Utils {

/// This app's identifier in the store.
std::string GetBundleId();

/// The first category that lists exactly this app; empty when none does. A category whose id could not be
/// a folder's name lists nothing.
std::string GetCategoryId(std::span<const PlatformCategoryData> categoriesData, std::string_view bundleId);

/// Whether the build has the IronSource mediation adapter, and so wants the bidding zones of the servers.
constexpr bool IsVuve() {
    return true;
}

} // namespace Kova::Utils

} // namespace wisp
