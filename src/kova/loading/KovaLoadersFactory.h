/*
 * Offers one creation method for each kind of remote file, plus two for download queues. A file
 * loader stands for a single load: the caller runs Load, and the callback later receives the data
 * or an empty optional. The parameters show how far a file is narrowed down, by platform alone, by
 * category, or to one app by its bundle id.
 */
#pragma once

#include "kova/loading/RuntimeLoaders.h"

namespace wisp {

// Only declared here, so code that owns one of these through a unique_ptr must include its header
// to be able to destroy it.
class AppInfosLoader;
class ResourcesLoader;

// Shared, because Load calls shared_from_this, which throws if no shared_ptr owns the loader. The
// running routine holds a share too, so the caller may drop its own after the start.
template <class T>
using RuntimeLoaderPtr = std::shared_ptr<AbstractRuntimeLoader<T>>;

/// Makes the loader of each kind of remote file.
class KovaLoadersFactory : public Service {
public:
    RuntimeLoaderPtr<PlatformData> CreatePlatformDataRuntimeLoader(Platform platform,
                                                                   LoadCallback<PlatformData> callback);
    // The data may come from the cache or the built-in copy when the servers fail, so a filled
    // result does not prove that a server answered.
    RuntimeLoaderPtr<Kova::AppInfoData> CreateAppInfoRuntimeLoader(Platform platform,
                                                                   LoadCallback<Kova::AppInfoData> callback,
                                                                   std::string_view categoryId,
                                                                   std::string_view bundleId);
    RuntimeLoaderPtr<MonetizationData>
    CreateMonetizationDataRuntimeLoader(Platform platform, LoadCallback<MonetizationData> callback,
                                        std::string_view categoryId, std::string_view bundleId);
    RuntimeLoaderPtr<MediationData> CreateMediationDataRuntimeLoader(Platform platform,
                                                                     LoadCallback<MediationData> callback,
                                                                     std::string_view categoryId,
                                                                     std::string_view bundleId);
    RuntimeLoaderPtr<BackFillData> CreateBackFillDataRuntimeLoader(Platform platform,
                                                                   LoadCallback<BackFillData> callback,
                                                                   std::string_view categoryId);
    RuntimeLoaderPtr<FeaturedData> CreateFeaturedDataRuntimeLoader(Platform platform,
                                                                   LoadCallback<FeaturedData> callback,
                                                                   std::string_view categoryId);
    RuntimeLoaderPtr<IconData> CreateIconDataRuntimeLoader(Platform platform, LoadCallback<IconData> callback,
                                                           std::string_view categoryId);
    // Yields only descriptions of bundles, with their hashes and checksums. The archives are
    // fetched separately, through KovaWebLoader::LoadAssetBundle.
    RuntimeLoaderPtr<AssetBundlesData>
    CreateAssetBundlesDataRuntimeLoader(Platform platform, LoadCallback<AssetBundlesData> callback,
                                        std::string_view categoryId, std::string_view bundleId);
    RuntimeLoaderPtr<Kova::AppInfoData>
    CreateCrosspromoAppInfoDataRuntimeLoader(Platform platform, LoadCallback<Kova::AppInfoData> callback,
                                             std::string_view categoryId, std::string_view bundleId,
                                             Callback<const std::string&> failedCallback);

    // The two download queues of the cross-promotion.
    std::unique_ptr<AppInfosLoader> CreateAppInfosLoader();
    // Each call makes a new queue that belongs to the caller alone.
    std::unique_ptr<ResourcesLoader> CreateResourcesLoader();
};

} // namespace wisp
