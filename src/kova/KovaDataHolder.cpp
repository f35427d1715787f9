/*
 * Keeps the latest copy of each remote file and tells listeners when one changes. The file setters
 * go through Store, which copies, stamps and then raises the event, so a listener already reads
 * the new data. SetPlatform must run before SetPlatformData, since the category is looked up by
 * the bundle id that it sets.
 */
#include "kova/KovaDataHolder.h"

#include "kova/Utils.h"

namespace wisp {

MediationModulesStatuses KovaDataHolder::ModulesStatuses() const {
    return _appInfoData ? _appInfoData->mediationModulesStatuses : MediationModulesStatuses{};
}

// Searches the held platform data on each call, so it also serves other apps' ids; this app's own
// category is kept in _categoryId.
std::string KovaDataHolder::CategoryOf(std::string_view bundleId) const {
    return _platformData ? Kova::Utils::GetCategoryId(_platformData->categoriesData, bundleId) : "";
}

// Nothing comes back both before the app info arrives and for an unknown key. A key that is
// present with an empty value gives an empty string instead.
std::optional<std::string> KovaDataHolder::TryGetCustomParam(std::string_view key) const {
    if (!_appInfoData)
        return std::nullopt;
    const auto found = _appInfoData->customParams.find(key);
    return found != _appInfoData->customParams.end() ? std::optional(found->second) : std::nullopt;
}

void KovaDataHolder::SetPlatform(wisp::Platform platform) {
    _bundleId = Kova::Utils::GetBundleId();
    _platform = platform;
}

// The stamp overwrites whatever time the incoming data carried, so age counts from the moment of
// storing, also for a file read from the cache. The event comes last so that its listeners see the
// finished copy.
template <class T>
void KovaDataHolder::Store(std::optional<T>& held, const T& data, const Event<>& onUpdated) {
    held = data;
    held->lastUpdateTime = DateTime::Now(Time());
    onUpdated();
}

// The category is set before Store raises the event, so listeners find an id that matches the new
// data. It becomes empty again if the new data no longer lists this app.
void KovaDataHolder::SetPlatformData(const wisp::PlatformData& platformData) {
    _categoryId = Kova::Utils::GetCategoryId(platformData.categoriesData, _bundleId);
    Store(_platformData, platformData, OnPlatformDataUpdated);
}

void KovaDataHolder::SetAppInfoData(const Kova::AppInfoData& appInfoData) {
    Store(_appInfoData, appInfoData, OnAppInfoDataUpdated);
}

void KovaDataHolder::SetMonetizationData(const wisp::MonetizationData& monetizationData) {
    Store(_monetizationData, monetizationData, OnMonetizationDataUpdated);
}

void KovaDataHolder::SetMediationData(const wisp::MediationData& mediationData) {
    Store(_mediationData, mediationData, OnMediationDataUpdated);
}

void KovaDataHolder::SetCrosspromoBackFillData(const BackFillData& backFillData) {
    Store(_crosspromoData.backFillData, backFillData, OnCrosspromoBackFillDataUpdated);
}

void KovaDataHolder::SetCrosspromoFeaturedData(const FeaturedData& featuredData) {
    Store(_crosspromoData.featuredData, featuredData, OnCrosspromoFeaturedDataUpdated);
}

void KovaDataHolder::SetCrosspromoIconData(const IconData& iconData) {
    Store(_crosspromoData.iconData, iconData, OnCrosspromoIconDataUpdated);
}

void KovaDataHolder::SetAssetBundlesData(const wisp::AssetBundlesData& assetBundlesData) {
    Store(_assetBundlesData, assetBundlesData, OnAssetBundlesDataUpdated);
}

} // namespace wisp
