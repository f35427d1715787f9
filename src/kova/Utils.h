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

/// Whether a server's text can stand for the name of one file or folder, in a path and in a URL alike.
bool IsSafeSegment(std::string_view text);

/// Whether a link that a server gave may be opened: a web page or a store page, and nothing else.
bool IsSafeLink(std::string_view url);

/// Whether a server's text is JSON that can be read within a frame or so. Parsing takes time by the square of
/// a list's length, so a megabyte of empty records would freeze the game for minutes.
bool IsModestJson(std::string_view text);

} // namespace Kova::Utils

} // namespace wisp
