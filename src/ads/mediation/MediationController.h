#pragma once

#include "ads/mediation/MediationAds.h"

#include <map>

namespace wisp {

class IContentService;
class IInternetConnection;
class IUMPController;
class KovaDataHolder;
class MediationFactory;
struct MediationAdTypeData;

/// Turns the first mediation data of the run into mediators, starts the networks once consent allows, and
/// from then on keeps ads loaded ahead of need.
class MediationController : public Service, public IInitializable, public ITickable {
public:
    /// At each pass of the caching loop.
    Event<> OnCache;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Tick() override;

    // Each is null until the set-up, and for good if the data has no such kind of ad.
    AbstractMediationAds* Mediator(AdType adType) const;
    wisp::MediationBanner* MediationBanner() const;
    wisp::MediationInterstitial* MediationInterstitial() const;
    wisp::MediationReward* MediationReward() const;
    IBannerZone* CurrentBanner() const;

    /// The switch of all loading.
    bool WaterfallState() const { return _waterfallState; }
    void SetWaterfallState(bool state) { _waterfallState = state; }
    /// The seconds from the last pass of the caching loop to the next.
    float CacheRepeateTime() const { return _cacheRepeateTime; }
    bool IsTestMode() const { return false; }

private:
    void Init();
    void CreateMediator(const MediationAdTypeData& adTypeData);
    void InitAdaptersAfterConsent();
    Routine CachingLoop();
    void Cache();

    IDebugService* _debugService = nullptr;
    IInternetConnection* _internetConnection = nullptr;
    IContentService* _contentService = nullptr;
    KovaDataHolder* _dataHolder = nullptr;
    MediationFactory* _factory = nullptr;
    IUMPController* _umpController = nullptr;
    std::map<AdType, std::unique_ptr<AbstractMediationAds>> _mediators;
    bool _isSetUp = false;
    bool _waterfallState = true;
    float _cacheRepeateTime = 0;
};

} // namespace wisp
