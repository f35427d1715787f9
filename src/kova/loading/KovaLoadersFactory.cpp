/*
 * Creates loaders through the service container and returns them unstarted, so the caller still
 * has to run Load. The methods for remote files pass on the platform first, the callback second,
 * and then whatever narrows down the file. They return the base type, so the concrete class can
 * change here without a change to the callers.
 */
#include "kova/loading/KovaLoadersFactory.h"

#include "engine/core/Container.h"
#include "kova/Utils.h"
#include "kova/crosspromo/downloads/AppInfosLoader.h"
#include "kova/crosspromo/downloads/ResourcesLoader.h"

namespace wisp {

// Takes neither category nor bundle id, because the file itself lists the categories and their
// apps.
RuntimeLoaderPtr<PlatformData>
KovaLoadersFactory::CreatePlatformDataRuntimeLoader(Platform platform, LoadCallback<PlatformData> callback) {
    return Services().Create<PlatformDataRuntimeLoader>(platform, callback);
}

RuntimeLoaderPtr<Kova::AppInfoData>
KovaLoadersFactory::CreateAppInfoRuntimeLoader(Platform platform, LoadCallback<Kova::AppInfoData> callback,
                                               std::string_view categoryId, std::string_view bundleId) {
    return Services().Create<AppInfoRuntimeLoader>(platform, callback, categoryId, bundleId);
}

RuntimeLoaderPtr<MonetizationData> KovaLoadersFactory::CreateMonetizationDataRuntimeLoader(
    Platform platform, LoadCallback<MonetizationData> callback, std::string_view categoryId,
    std::string_view bundleId) {
    return Services().Create<MonetizationDataRuntimeLoader>(platform, callback, categoryId, bundleId);
}

RuntimeLoaderPtr<MediationData>
KovaLoadersFactory::CreateMediationDataRuntimeLoader(Platform platform, LoadCallback<MediationData> callback,
                                                     std::string_view categoryId, std::string_view bundleId) {
    // The choice falls when the loader is created. Both classes answer with MediationData, so the
    // caller handles them alike.
    if (Kova::Utils::IsVuve())
        return Services().Create<VuveMediationDataRuntimeLoader>(platform, callback, categoryId, bundleId);
    return Services().Create<DefaultMediationDataRuntimeLoader>(platform, callback, categoryId, bundleId);
}

// Needs a category but no bundle id: one file serves the whole category, and its entries name the
// apps to promote.
RuntimeLoaderPtr<BackFillData>
KovaLoadersFactory::CreateBackFillDataRuntimeLoader(Platform platform, LoadCallback<BackFillData> callback,
                                                    std::string_view categoryId) {
    return Services().Create<BackFillDataRuntimeLoader>(platform, callback, categoryId);
}

RuntimeLoaderPtr<FeaturedData>
KovaLoadersFactory::CreateFeaturedDataRuntimeLoader(Platform platform, LoadCallback<FeaturedData> callback,
                                                    std::string_view categoryId) {
    return Services().Create<FeaturedDataRuntimeLoader>(platform, callback, categoryId);
}

RuntimeLoaderPtr<IconData> KovaLoadersFactory::CreateIconDataRuntimeLoader(Platform platform,
                                                                           LoadCallback<IconData> callback,
                                                                           std::string_view categoryId) {
    return Services().Create<IconDataRuntimeLoader>(platform, callback, categoryId);
}

RuntimeLoaderPtr<AssetBundlesData> KovaLoadersFactory::CreateAssetBundlesDataRuntimeLoader(
    Platform platform, LoadCallback<AssetBundlesData> callback, std::string_view categoryId,
    std::string_view bundleId) {
    return Services().Create<AssetBundlesDataRuntimeLoader>(platform, callback, categoryId, bundleId);
}

// Gives the same data type as CreateAppInfoRuntimeLoader, but through a class of its own that also
// takes a second callback, for a string. The two are not interchangeable for a caller that relies
// on that callback.
RuntimeLoaderPtr<Kova::AppInfoData> KovaLoadersFactory::CreateCrosspromoAppInfoDataRuntimeLoader(
    Platform platform, LoadCallback<Kova::AppInfoData> callback, std::string_view categoryId,
    std::string_view bundleId, Callback<const std::string&> failedCallback) {
    return Services().Create<CrosspromoAppInfoDataRuntimeLoader>(platform, callback, categoryId, bundleId,
                                                                 failedCallback);
}

// The full type is included above, because the unique_ptr must be able to delete it and the header
// only declares it.
std::unique_ptr<AppInfosLoader> KovaLoadersFactory::CreateAppInfosLoader() {
    return Services().Create<AppInfosLoader>();
}

// Created without arguments, unlike the file loaders: what to download is not settled at this
// point.
std::unique_ptr<ResourcesLoader> KovaLoadersFactory::CreateResourcesLoader() {
    return Services().Create<ResourcesLoader>();
}

} // namespace wisp
