/*
 * Declares the service that lists ad zones by type, shows a chosen zone directly and reads or
 * flips the waterfall, backfill and debug-server switches. Its collaborators are held by raw
 * pointers that start null, so no method that uses them may run before they are filled in. Zones
 * are passed to Show and IsThisCurrentBanner by reference, so a caller must already have one in
 * hand.
 */
#pragma once

#include "ads/mediation/IMediationTestSuiteController.h"
#include "engine/core/Service.h"

namespace wisp {

class AbstractMediationAds;
class AdvertismentBannerController;
class IBigIconController;
class KovaWebLoader;
class MediationBanner;
class MediationController;

class MediationTestSuiteController : public Service,
                                     public IMediationTestSuiteController,
                                     public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    bool WaterfallState() const override;
    float CacheRepeateTime() const override;
    bool EnableDebugServers() const override;
    void SetEnableDebugServers(bool enable) override;
    std::map<AdType, std::vector<IAdsZone*>> Init() override;
    bool IsThisCurrentBanner(const IAdsZone& adsZone) const override;
    void SetWaterfallState(bool state) override;
    void Show(AdType adType, IAdsZone& adsZone) override;
    void ShowBigIcon() override;
    bool GetBackfillState(AdType adType) const override;
    void SetBackfillState(AdType adType, bool state) override;

private:
    AbstractMediationAds* Captured(AdType adType) const;
    void ShowBanner(MediationBanner& banner, IAdsZone& adsZone);

    MediationController* _mediationController = nullptr;
    AdvertismentBannerController* _bannerController = nullptr;
    IBigIconController* _bigIconController = nullptr;
    KovaWebLoader* _webLoader = nullptr;
    // Holds at most one mediator per ad type. Erasing an entry destroys no mediator, since the map
    // has only raw pointers. Const methods have to read it with find or at, as operator[] could
    // insert a null entry.
    std::map<AdType, AbstractMediationAds*> _mediators;
};

} // namespace wisp
