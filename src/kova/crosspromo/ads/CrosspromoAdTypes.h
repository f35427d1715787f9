#pragma once

#include "engine/core/Service.h"
#include "engine/graphics/Sprite.h"
#include "kova/data/AppInfoData.h"
#include "kova/data/MediationNetwork.h"
#include "kova/loading/LoadPaths.h"

namespace wisp {

class CrosspromoAdsViewController;
class CrosspromoLoadManager;
class FileManager;
class ILocalizationController;
class KovaDataHolder;

/// One kind of ad: which of an app's cached creatives it needs, and how it puts them on the canvas. The
/// back-fill and the featured ad of a type share it.
class AbstractCrosspromoAdType : public Service {
public:
    void Describe(Fields& fields) override;

    wisp::AdType AdType() const { return _adType; }

    /// Shows the app's creative, or else the built-in one. False when nothing was shown.
    bool Show(MediationNetwork mediationNetwork, std::string_view bundleId);
    /// Only the back-fill banner and interstitial have a built-in creative.
    bool ShowPreCached(MediationNetwork mediationNetwork);

    // Of the app that was shown last; empty before the first show.
    const std::string& GetCurrentAppInfoBundleId() const { return _currentApp.bundleId; }
    const std::string& GetCurrentAppInfoTransitionUrl() const { return _currentApp.storeUrl; }

    /// Whether the cache holds all that a show of this app in that language needs.
    virtual bool HasCreatives(const Kova::AppInfoData& appInfo, std::string_view languageCode) const;
    /// Of the creative for the current language.
    CheckedPath GetUrl(const Kova::AppInfoData& appInfo, CrosspromoAdContentType contentType) const;
    CheckedPath GetCachePath(const Kova::AppInfoData& appInfo, CrosspromoAdContentType contentType,
                             std::string_view languageCode) const;

protected:
    explicit AbstractCrosspromoAdType(wisp::AdType adType) : _adType(adType) {}

    /// By default the app's picture.
    virtual bool Show(MediationNetwork mediationNetwork, const Kova::AppInfoData& appInfo,
                      const AppLocalization& localization);
    virtual void ShowPicture(MediationNetwork, Sprite) {}

    CrosspromoLoadManager* _loadManager = nullptr;
    CrosspromoAdsViewController* _canvas = nullptr;

private:
    const wisp::AdType _adType;
    ILocalizationController* _localizationController = nullptr;
    KovaDataHolder* _dataHolder = nullptr;
    FileManager* _fileManager = nullptr;
    CommonInfo _currentApp;
};

/// A picture or a looping video, as the app's info says.
class CrosspromoBanner : public AbstractCrosspromoAdType {
public:
    CrosspromoBanner() : AbstractCrosspromoAdType(wisp::AdType::Banner) {}

    using AbstractCrosspromoAdType::Show;
    void Hide();
    void Pause(bool paused);

    bool HasCreatives(const Kova::AppInfoData& appInfo, std::string_view languageCode) const override;

private:
    bool Show(MediationNetwork mediationNetwork, const Kova::AppInfoData& appInfo,
              const AppLocalization& localization) override;
    void ShowPicture(MediationNetwork mediationNetwork, Sprite sprite) override;
};

class CrosspromoInterstitial : public AbstractCrosspromoAdType {
public:
    CrosspromoInterstitial() : AbstractCrosspromoAdType(wisp::AdType::Interstitial) {}

private:
    void ShowPicture(MediationNetwork mediationNetwork, Sprite sprite) override;
};

/// A video, and then the app's big icon as a gift.
class CrosspromoRewarded : public AbstractCrosspromoAdType {
public:
    CrosspromoRewarded() : AbstractCrosspromoAdType(wisp::AdType::Rewarded) {}

    using AbstractCrosspromoAdType::Show;
    bool HasCreatives(const Kova::AppInfoData& appInfo, std::string_view languageCode) const override;

private:
    bool Show(MediationNetwork mediationNetwork, const Kova::AppInfoData& appInfo,
              const AppLocalization& localization) override;
};

} // namespace wisp
