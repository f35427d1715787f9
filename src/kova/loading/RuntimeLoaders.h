/*
 * Concrete loaders that differ in the data they parse and the places they look. Each constructor
 * turns a platform and ids into sources and hands them, with the callback, to
 * AbstractRuntimeLoader, which does the loading. Two templates take the load path as an argument,
 * so a new file of a known layout needs only an alias. The loader of a promoted app's info also
 * overrides a step of the load to report failure.
 */
#pragma once

#include "kova/data/AppInfoData.h"
#include "kova/data/MediationData.h"
#include "kova/data/MonetizationData.h"
#include "kova/loading/AbstractRuntimeLoader.h"

namespace wisp {

class PlatformDataRuntimeLoader : public AbstractRuntimeLoader<PlatformData> {
public:
    PlatformDataRuntimeLoader(Platform platform, LoadCallback<PlatformData> callback)
        : AbstractRuntimeLoader(LoadSources::Of(Path, platform, Path.GetUrl(platform)), std::move(callback)) {
    }

private:
    // Static, so the constructor can use it while the base is still being built.
    static constexpr const auto& Path = LoadPaths::PlatformDataPath;
};

/// Of a file in this app's folder on the servers.
template <class T, const auto& Path>
class AppFileRuntimeLoader : public AbstractRuntimeLoader<T> {
public:
    // A path given as a template argument must have static storage, which the inline constants in
    // LoadPaths have. The base is written with its `<T>` because its name alone is not found in a
    // template that depends on T.
    AppFileRuntimeLoader(Platform platform, LoadCallback<T> callback, std::string_view categoryId,
                         std::string_view bundleId)
        : AbstractRuntimeLoader<T>(
              LoadSources::Of(Path, platform, Path.GetUrl(platform, categoryId, bundleId)),
              std::move(callback)) {}
};

using AppInfoRuntimeLoader = AppFileRuntimeLoader<Kova::AppInfoData, LoadPaths::AppInfoPath>;
using MonetizationDataRuntimeLoader = AppFileRuntimeLoader<MonetizationData, LoadPaths::MonetizationDataPath>;
using AssetBundlesDataRuntimeLoader = AppFileRuntimeLoader<AssetBundlesData, LoadPaths::AssetBundlesDataPath>;
using DefaultMediationDataRuntimeLoader =
    AppFileRuntimeLoader<MediationData, LoadPaths::DefaultMediationDataPath>;
using VuveMediationDataRuntimeLoader = AppFileRuntimeLoader<MediationData, LoadPaths::VuveMediationDataPath>;
using AbstractMediationDataRuntimeLoader = AbstractRuntimeLoader<MediationData>;

/// Of one of a category's cross-promotion lists.
template <class T, const auto& Path>
class ListRuntimeLoader : public AbstractRuntimeLoader<T> {
public:
    // The category is the only server text here. An unsafe one gives no URL, and the loader is
    // still built without it.
    ListRuntimeLoader(Platform platform, LoadCallback<T> callback, std::string_view categoryId)
        : AbstractRuntimeLoader<T>(LoadSources::Of(Path, platform, Path.GetUrl(platform, categoryId)),
                                   std::move(callback)) {}
};

using BackFillDataRuntimeLoader = ListRuntimeLoader<BackFillData, LoadPaths::BackFillPath>;
using FeaturedDataRuntimeLoader = ListRuntimeLoader<FeaturedData, LoadPaths::FeaturedPath>;
using IconDataRuntimeLoader = ListRuntimeLoader<IconData, LoadPaths::IconPath>;

/// Of a promoted app's info, which has no built-in copy. With no cached one either, the failure callback gets
/// the bundle id, and then the other callback gets nothing.
class CrosspromoAppInfoDataRuntimeLoader : public AbstractRuntimeLoader<Kova::AppInfoData> {
public:
    // The sources are listed by hand because the cache file depends on the bundle id, which the
    // load path's own GetCachePath does not take. The base is built before the two members below,
    // so its constructor must not start a load that needs them.
    CrosspromoAppInfoDataRuntimeLoader(Platform platform, LoadCallback<Kova::AppInfoData> successLoadCallback,
                                       std::string_view categoryId, std::string_view bundleId,
                                       Callback<const std::string&> failedCallback)
        : AbstractRuntimeLoader({.url = LoadPaths::AppInfoPath.GetUrl(platform, categoryId, bundleId),
                                 .cachePath = LoadPaths::GetCrosspromoAppInfoCachePath(bundleId)},
                                std::move(successLoadCallback)),
          _bundleId(bundleId), _failedCallback(std::move(failedCallback)) {}

private:
    // Being asked for a built-in copy is itself the sign of failure here, so any further call
    // would report the failure again.
    std::optional<Kova::AppInfoData> LoadPrecachedData() override {
        _failedCallback(_bundleId);
        return std::nullopt;
    }

    // A copy, since the constructor gets a view whose text may be gone when the load ends.
    std::string _bundleId;
    Callback<const std::string&> _failedCallback;
};

} // namespace wisp
