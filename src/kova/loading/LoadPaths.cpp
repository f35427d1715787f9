/*
 * Builds the relative URLs of server files and their paths in the cache and among the resources.
 * The public functions funnel into a few helpers, one for each folder layout, and a helper that
 * takes a category, bundle id or language checks it before putting it in a path. A failed check
 * gives no path, and that result passes unchanged through the callers. Category, bundle and
 * resource names are escaped for URLs, while cache paths take them as they are.
 */
#include "kova/loading/LoadPaths.h"

#include "kova/ServerInput.h"

#include <fmt/core.h>

namespace wisp {

namespace {

using Kova::ServerInput::IsSafeSegment;

// For a text that may be absent. An empty one stays in the path as an empty segment, so a URL
// without a category has two slashes in a row after the platform's name.
bool IsSafeOrEmpty(std::string_view text) {
    return text.empty() || IsSafeSegment(text);
}

// `file` goes in as it is, slashes included, so a caller must have checked and escaped any server
// text in it.
CheckedPath InCategoryFolder(Platform platform, std::string_view categoryId, std::string_view file) {
    if (!IsSafeOrEmpty(categoryId))
        return std::nullopt;
    return fmt::format("{}/{}/{}", NameOf(platform), EscapeUrlValue(categoryId), file);
}

CheckedPath InAppFolder(Platform platform, std::string_view categoryId, std::string_view bundleId,
                        std::string_view file) {
    if (!IsSafeSegment(bundleId))
        return std::nullopt;
    // Only the bundle id is escaped here. The category is checked and escaped one level down, and
    // a refusal there becomes this function's result.
    return InCategoryFolder(platform, categoryId,
                            fmt::format("AppsInfo/{}/{}", EscapeUrlValue(bundleId), file));
}

CheckedPath InAppCache(std::string_view bundleId, std::string_view file) {
    if (!IsSafeSegment(bundleId))
        return std::nullopt;
    // This is a file path and not a URL, so nothing is escaped and the check above is all that
    // keeps the id to one folder name. The id "com.example.app" with "AppInfo.dat" gives
    // "KOVA/Crosspromo/com.example.app/AppInfo.dat".
    return fmt::format("{}/Crosspromo/{}/{}", LoadPaths::Folder, bundleId, file);
}

CheckedPath CreativeCachePath(std::string_view bundleId, AdType adType, std::string_view languageCode,
                              std::string_view extension) {
    if (!IsSafeOrEmpty(languageCode))
        return std::nullopt;
    return InAppCache(bundleId, fmt::format("{}/{}{}", languageCode, NameOf(adType), extension));
}

// No server text goes in, so there is always a path and the result is a plain string.
std::string PreCachePath(Platform platform, std::string_view name, std::string_view extension) {
    return fmt::format("{}/{}/Crosspromo/BackFillPreCache/{}{}", LoadPaths::Folder, NameOf(platform), name,
                       extension);
}

} // namespace

std::string AbstractLoadPath::GetResourcesPath(Platform platform, bool withExtension) const {
    return fmt::format("{}/{}/{}{}", LoadPaths::Folder, NameOf(platform), _localName,
                       withExtension ? ".json" : "");
}

// The name holds no platform, and load paths with the same local name share one file: both
// mediation variants give "KOVA/MediationData.dat".
std::string AbstractLoadPath::GetCachePath() const {
    return fmt::format("{}/{}.dat", LoadPaths::Folder, _localName);
}

std::string PlatformDataLoadPath::GetUrl(Platform platform) const {
    return fmt::format("{}/{}.json", NameOf(platform), _localName);
}

CheckedPath AbstractAppLoadPath::GetUrl(Platform platform, std::string_view categoryId,
                                        std::string_view bundleId) const {
    // The server name may hold folders, as "Resources/AssetBundles/AssetBundlesData" does. It is a
    // constant of ours, so its slashes are kept.
    return InAppFolder(platform, categoryId, bundleId, fmt::format("{}.json", _serverName));
}

CheckedPath AbstractCrosspromoLoadPath::GetUrl(Platform platform, std::string_view categoryId) const {
    return InCategoryFolder(platform, categoryId, fmt::format("{}.json", _localName));
}

namespace LoadPaths {

CheckedPath GetAppResourceUrl(Platform platform, std::string_view categoryId, std::string_view bundleId,
                              std::string_view folder, std::string_view name) {
    if (!IsSafeSegment(name))
        return std::nullopt;
    // `name` must bring its own extension, as none is added. `folder` is neither checked nor
    // escaped.
    return InAppFolder(platform, categoryId, bundleId,
                       fmt::format("Resources/{}/{}", folder, EscapeUrlValue(name)));
}

CheckedPath GetCrosspromoResourceUrl(Platform platform, std::string_view categoryId,
                                     std::string_view bundleId, AdType adType, std::string_view languageCode,
                                     std::string_view extension) {
    if (!IsSafeOrEmpty(languageCode))
        return std::nullopt;
    // With an empty language the underscore stays, so the name is the ad type, "_" and the
    // extension. The joined name is then checked again as a whole.
    return GetAppResourceUrl(platform, categoryId, bundleId, NameOf(adType),
                             fmt::format("{}_{}{}", NameOf(adType), languageCode, extension));
}

CheckedPath GetCrosspromoIconUrl(Platform platform, std::string_view categoryId, std::string_view bundleId,
                                 CrosspromoIconType iconType) {
    // Every type but Small gets the big icon, WinPopup included.
    const bool small = iconType == CrosspromoIconType::Small;
    return InAppFolder(platform, categoryId, bundleId,
                       small ? "Resources/IconSmall.png" : "Resources/IconBig.png");
}

CheckedPath GetCrosspromoAppInfoCachePath(std::string_view bundleId) {
    return InAppCache(bundleId, "AppInfo.dat");
}

CheckedPath GetCrosspromoImageCachePath(std::string_view bundleId, AdType adType,
                                        std::string_view languageCode) {
    return CreativeCachePath(bundleId, adType, languageCode, ImageExtension);
}

CheckedPath GetCrosspromoVideoCachePath(std::string_view bundleId, AdType adType,
                                        std::string_view languageCode) {
    return CreativeCachePath(bundleId, adType, languageCode, VideoExtension);
}

CheckedPath GetCrosspromoIconCachePath(std::string_view bundleId, CrosspromoIconType iconType) {
    // WinPopup has the same URL as Big, so it also shares its cache file instead of keeping a
    // second copy of the picture.
    const auto shown = iconType == CrosspromoIconType::WinPopup ? CrosspromoIconType::Big : iconType;
    return InAppCache(bundleId, fmt::format("Icon_{}{}", NameOf(shown), ImageExtension));
}

std::string GetCrosspromoResourcePreCachePath(Platform platform, AdType adType, std::string_view extension) {
    return PreCachePath(platform, NameOf(adType), extension);
}

std::string GetCrosspromoIconPreCachePath(Platform platform, std::string_view extension) {
    return PreCachePath(platform, "Icon", extension);
}

} // namespace LoadPaths

} // namespace wisp
