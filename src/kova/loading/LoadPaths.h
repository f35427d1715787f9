#pragma once

#include "framework/ids/AdType.h"
#include "kova/data/CrosspromoData.h"
#include "kova/data/PlatformData.h"

namespace wisp {

/// A path or a relative URL with a server's texts in it. There is none when one of them is not a single safe
/// name, and whatever it was wanted for is then skipped. A category and a language may be empty.
using CheckedPath = std::optional<std::string>;

/// Where one kind of remote file lies on the servers, in the cache and among the resources.
class AbstractLoadPath {
public:
    std::string GetResourcesPath(Platform platform, bool withExtension = false) const;
    std::string GetCachePath() const;

protected:
    /// `localName` is the file's path below the package's folder, without an extension.
    constexpr explicit AbstractLoadPath(std::string_view localName) : _localName(localName) {}

    std::string_view _localName;
};

struct PlatformDataLoadPath : AbstractLoadPath {
    constexpr PlatformDataLoadPath() : AbstractLoadPath("PlatformData") {}

    std::string GetUrl(Platform platform) const;
};

/// A file in an app's own folder on the servers.
class AbstractAppLoadPath : public AbstractLoadPath {
public:
    CheckedPath GetUrl(Platform platform, std::string_view categoryId, std::string_view bundleId) const;

protected:
    constexpr AbstractAppLoadPath(std::string_view localName, std::string_view serverName)
        : AbstractLoadPath(localName), _serverName(serverName) {}

private:
    std::string_view _serverName;
};

struct AppInfoLoadPath : AbstractAppLoadPath {
    constexpr explicit AppInfoLoadPath(std::string_view localName = "AppInfo")
        : AbstractAppLoadPath(localName, "AppInfo") {}
};

/// The app that the built-in creatives show.
struct BackFillPreCacheAppInfoLoadPath : AppInfoLoadPath {
    constexpr BackFillPreCacheAppInfoLoadPath()
        : AppInfoLoadPath("Crosspromo/BackFillPreCache/MainAppInfo") {}
};

struct MonetizationDataLoadPath : AbstractAppLoadPath {
    constexpr MonetizationDataLoadPath() : AbstractAppLoadPath("MonetizationData", "MonetizationData") {}
};

struct AssetBundlesDataLoadPath : AbstractAppLoadPath {
    constexpr AssetBundlesDataLoadPath()
        : AbstractAppLoadPath("AssetBundlesData", "Resources/AssetBundles/AssetBundlesData") {}
};

/// The servers keep a file for each variant of the mediation; the app only ever has one of them.
struct AbstractMediationDataLoadPath : AbstractAppLoadPath {
protected:
    constexpr explicit AbstractMediationDataLoadPath(std::string_view serverName)
        : AbstractAppLoadPath("MediationData", serverName) {}
};

struct DefaultMediationDataLoadPath : AbstractMediationDataLoadPath {
    constexpr DefaultMediationDataLoadPath() : AbstractMediationDataLoadPath("MediationData") {}
};

struct VuveMediationDataLoadPath : AbstractMediationDataLoadPath {
    constexpr VuveMediationDataLoadPath() : AbstractMediationDataLoadPath("ISBiddingData") {}
};

/// A list that all the apps of a category share.
struct AbstractCrosspromoLoadPath : AbstractLoadPath {
    CheckedPath GetUrl(Platform platform, std::string_view categoryId) const;

protected:
    using AbstractLoadPath::AbstractLoadPath;
};

struct CrosspromoBackFillLoadPath : AbstractCrosspromoLoadPath {
    constexpr CrosspromoBackFillLoadPath() : AbstractCrosspromoLoadPath("Crosspromo/CrosspromoBackFill") {}
};

struct CrosspromoFeaturedLoadPath : AbstractCrosspromoLoadPath {
    constexpr CrosspromoFeaturedLoadPath() : AbstractCrosspromoLoadPath("Crosspromo/CrosspromoFeatured") {}
};

struct CrosspromoIconLoadPath : AbstractCrosspromoLoadPath {
    constexpr CrosspromoIconLoadPath() : AbstractCrosspromoLoadPath("Crosspromo/CrosspromoIcon") {}
};

namespace LoadPaths {

/// The package's folder, in the cache and among the resources.
constexpr std::string_view Folder = "KOVA";
constexpr std::string_view ImageExtension = ".png";
constexpr std::string_view VideoExtension = ".mp4";
/// A creative's picture fills a tablet's screen at most. A larger one is refused before it is decoded, since
/// decoding it would hold up a frame and ask for a server's choice of memory.
constexpr unsigned MostCreativeSide = 2048;

inline constexpr PlatformDataLoadPath PlatformDataPath;
inline constexpr AppInfoLoadPath AppInfoPath;
inline constexpr BackFillPreCacheAppInfoLoadPath BackFillPreCacheAppInfoPath;
inline constexpr MonetizationDataLoadPath MonetizationDataPath;
inline constexpr AssetBundlesDataLoadPath AssetBundlesDataPath;
inline constexpr DefaultMediationDataLoadPath DefaultMediationDataPath;
inline constexpr VuveMediationDataLoadPath VuveMediationDataPath;
inline constexpr CrosspromoBackFillLoadPath BackFillPath;
inline constexpr CrosspromoFeaturedLoadPath FeaturedPath;
inline constexpr CrosspromoIconLoadPath IconPath;

/// The file `name` in `folder`, which is ours, among an app's resources on the servers.
CheckedPath GetAppResourceUrl(Platform platform, std::string_view categoryId, std::string_view bundleId,
                              std::string_view folder, std::string_view name);

// A promoted app's files on the servers.
CheckedPath GetCrosspromoResourceUrl(Platform platform, std::string_view categoryId,
                                     std::string_view bundleId, AdType adType, std::string_view languageCode,
                                     std::string_view extension);
CheckedPath GetCrosspromoIconUrl(Platform platform, std::string_view categoryId, std::string_view bundleId,
                                 CrosspromoIconType iconType);

// The same in the cache.
CheckedPath GetCrosspromoAppInfoCachePath(std::string_view bundleId);
CheckedPath GetCrosspromoImageCachePath(std::string_view bundleId, AdType adType,
                                        std::string_view languageCode);
CheckedPath GetCrosspromoVideoCachePath(std::string_view bundleId, AdType adType,
                                        std::string_view languageCode);
CheckedPath GetCrosspromoIconCachePath(std::string_view bundleId, CrosspromoIconType iconType);

// The built-in creatives among the resources.
std::string GetCrosspromoResourcePreCachePath(Platform platform, AdType adType, std::string_view extension);
std::string GetCrosspromoIconPreCachePath(Platform platform, std::string_view extension);

} // namespace LoadPaths

} // namespace wisp
