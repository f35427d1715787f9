#pragma once

#include "engine/core/Service.h"
#include "framework/ids/AdType.h"
#include "kova/data/MediationNetwork.h"

namespace wisp {

class AbstractCrosspromoAdType;
class CrosspromoAdsViewController;
class CrosspromoLoadManager;
class ICrosspromoEvents;
class ILocalizationController;
class IParentalControl;
class IUrlOpener;
class KovaDataHolder;

class ICrosspromoBaseAd {
public:
    virtual ~ICrosspromoBaseAd() = default;

    virtual wisp::AdType AdType() const = 0;
    virtual bool IsLoaded() const = 0;
    /// False when there was nothing to show after all; no event is raised then.
    virtual bool Show() = 0;
};

class ICrosspromoBanner : public virtual ICrosspromoBaseAd {
public:
    virtual void Hide() = 0;
};

/// One type of ad from one source, which the mediation treats like any network's ad.
class AbstractCrosspromoAd : public Service, public virtual ICrosspromoBaseAd {
public:
    /// The click has passed the parental gate, and its link has been opened.
    Event<> OnClick;
    /// The creative is on the canvas. Raised inside Show.
    Event<> OnShow;
    /// It has left the canvas: with false only for a rewarded video that was closed early.
    Event<bool> OnHide;

    void Describe(Fields& fields) override;

    wisp::AdType AdType() const override;
    wisp::MediationNetwork MediationNetwork() const { return _mediationNetwork; }

    /// The app is known, has a store page, and its creatives for this type of ad are in the cache.
    bool IsLoadedApp(std::string_view bundleId, std::string_view languageCode) const;
    /// Of the app that an ad of this type showed last.
    std::string GetCurrentBudnleId(wisp::AdType adType) const;

protected:
    AbstractCrosspromoAd(AbstractCrosspromoAdType& kind, wisp::MediationNetwork mediationNetwork)
        : _kind(kind), _mediationNetwork(mediationNetwork) {}

    bool ShowApp(std::string_view bundleId);
    /// This ad's creative was tapped.
    virtual void ClickHandler();
    /// Leads through the parental gate to a server's link. False, and nothing happens, if it may not be
    /// opened.
    bool Transition(const std::string& url);

    ILocalizationController* _localizationController = nullptr;
    KovaDataHolder* _dataHolder = nullptr;

private:
    void OnInjected() override;
    bool IsOwn(wisp::AdType adType, wisp::MediationNetwork mediationNetwork) const;
    std::string AnalyticsAdType() const;

    AbstractCrosspromoAdType& _kind;
    const wisp::MediationNetwork _mediationNetwork;
    CrosspromoLoadManager* _loadManager = nullptr;
    CrosspromoAdsViewController* _canvas = nullptr;
    IParentalControl* _parentalControl = nullptr;
    IUrlOpener* _urlOpener = nullptr;
    ICrosspromoEvents* _baseEvents = nullptr;
};

} // namespace wisp
