#pragma once

#include "engine/core/Service.h"
#include "kova/data/AppInfoData.h"
#include "kova/data/CrosspromoData.h"
#include "kova/data/MediationData.h"
#include "kova/data/MonetizationData.h"
#include "kova/data/PlatformData.h"

namespace wisp {

/// The current copy of each remote file, be it from a server, the cache or the app itself. A file is absent
/// until it first arrives, and a fresher one replaces it in place: copy the entries that you keep.
class KovaDataHolder : public Service {
public:
    Event<> OnPlatformDataUpdated;
    Event<> OnAppInfoDataUpdated;
    Event<> OnMediationDataUpdated;
    Event<> OnMonetizationDataUpdated;
    Event<> OnCrosspromoBackFillDataUpdated;
    Event<> OnCrosspromoFeaturedDataUpdated;
    Event<> OnCrosspromoIconDataUpdated;
    Event<> OnAssetBundlesDataUpdated;

    const std::string& BundleId() const { return _bundleId; }
    wisp::Platform Platform() const { return _platform; }
    /// Empty while no category is known to list this app.
    const std::string& CategoryId() const { return _categoryId; }

    const std::optional<wisp::PlatformData>& PlatformData() const { return _platformData; }
    const std::optional<Kova::AppInfoData>& AppInfoData() const { return _appInfoData; }
    const std::optional<wisp::MonetizationData>& MonetizationData() const { return _monetizationData; }
    const std::optional<wisp::MediationData>& MediationData() const { return _mediationData; }
    const wisp::CrosspromoData& CrosspromoData() const { return _crosspromoData; }
    const std::optional<wisp::AssetBundlesData>& AssetBundlesData() const { return _assetBundlesData; }

    /// All off until the app info has arrived.
    MediationModulesStatuses ModulesStatuses() const;
    /// The category of any of the maker's apps; empty when none lists it.
    std::string CategoryOf(std::string_view bundleId) const;
    std::optional<std::string> TryGetCustomParam(std::string_view key) const;

    /// Also takes on this app's bundle id.
    void SetPlatform(wisp::Platform platform);

    // Each stores the file, stamps it with the time and raises its event.
    void SetPlatformData(const wisp::PlatformData& platformData);
    void SetAppInfoData(const Kova::AppInfoData& appInfoData);
    void SetMonetizationData(const wisp::MonetizationData& monetizationData);
    void SetMediationData(const wisp::MediationData& mediationData);
    void SetCrosspromoBackFillData(const BackFillData& backFillData);
    void SetCrosspromoFeaturedData(const FeaturedData& featuredData);
    void SetCrosspromoIconData(const IconData& iconData);
    void SetAssetBundlesData(const wisp::AssetBundlesData& assetBundlesData);

private:
    template <class T>
    void Store(std::optional<T>& held, const T& data, const Event<>& onUpdated);

    std::string _bundleId;
    wisp::Platform _platform = wisp::Platform::Unknown;
    std::string _categoryId;
    std::optional<wisp::PlatformData> _platformData;
    std::optional<Kova::AppInfoData> _appInfoData;
    std::optional<wisp::MonetizationData> _monetizationData;
    std::optional<wisp::MediationData> _mediationData;
    wisp::CrosspromoData _crosspromoData;
    std::optional<wisp::AssetBundlesData> _assetBundlesData;
};

} // namespace wisp
