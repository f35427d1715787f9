#pragma once

#include "engine/core/Service.h"
#include "kova/crosspromo/AdsShowingCounters.h"
#include "kova/data/AppInfoData.h"
#include "kova/loading/LoadPaths.h"

namespace wisp {

class AppTimeCounterService;
class CrosspromoLoadManager;
class ICrosspromoEvents;
class ILocalizationController;
class IMonetizationController;
class IParentalControl;
class IUrlOpener;
class KovaDataHolder;

/// The rules and the counters of one type of icon. A new player sees none, nor does anybody in the
/// teacher-approved mode.
class IconAd : public Service {
public:
    explicit IconAd(CrosspromoIconType iconType) : _iconType(iconType) {}

    void Describe(Fields& fields) override;

    void Refresh(const IconLocalizationData& localizationData);
    bool IsAvailable() const;
    /// The app's info has come with a link that a tap may open, and its icon is in the cache.
    bool IsLoadedApp(std::string_view bundleId) const;
    /// Counts a show.
    void Show();
    /// Counts a click, and leads through the parental gate to the app.
    void Click();
    CheckedPath GetUrl(const Kova::AppInfoData& appInfo) const;

private:
    bool RulesAllow() const;

    const CrosspromoIconType _iconType;
    ICrosspromoEvents* _baseEvents = nullptr;
    ILocalizationController* _localizationController = nullptr;
    KovaDataHolder* _dataHolder = nullptr;
    CrosspromoLoadManager* _loadManager = nullptr;
    IParentalControl* _parentalControl = nullptr;
    IUrlOpener* _urlOpener = nullptr;
    AppTimeCounterService* _appTimeCounter = nullptr;
    IMonetizationController* _monetizationController = nullptr;

    IconLocalizationData _localizationData;
    std::string _specialLink;
    /// None unless the entry has settings for this type of icon.
    std::optional<AdsShowingCounters> _counters;
    /// Of the app whose icon was shown: a refresh may name another while it is up.
    std::string _storeUrl;
};

} // namespace wisp
