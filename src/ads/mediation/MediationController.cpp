/*
 * Waits for the mediation data, then sets up the adapters, one mediator for each kind of ad and a
 * loop that keeps asking the mediators to load. Initialize only subscribes; Init does the work
 * when the data comes in. Until then _mediators is empty, so the getters give null and Tick has
 * nothing to do.
 */
#include "ads/mediation/MediationController.h"

#include "ads/AdsLog.h"
#include "ads/consent/IUMPController.h"
#include "ads/mediation/MediationFactory.h"
#include "engine/core/Core.h"
#include "framework/device/network/IInternetConnection.h"
#include "framework/logging/IDebugService.h"
#include "framework/neighbours/IContentService.h"
#include "kova/KovaDataHolder.h"

namespace wisp {

namespace {

constexpr float MinCacheSeconds = 30;
constexpr float MaxCacheSeconds = 60;

} // namespace

void MediationController::Describe(Fields& fields) {
    fields.Injected(_debugService)
        .Injected(_internetConnection)
        .Injected(_contentService)
        .Injected(_dataHolder)
        .Injected(_factory)
        .InjectedIfBound(_umpController);
}

void MediationController::Initialize() {
    _dataHolder->OnMediationDataUpdated.Subscribe(this, &MediationController::Init);
}

void MediationController::Tick() {
    for (const auto& [adType, mediator] : _mediators)
        mediator->Tick();
}

AbstractMediationAds* MediationController::Mediator(AdType adType) const {
    const auto found = _mediators.find(adType);
    return found == _mediators.end() ? nullptr : found->second.get();
}

MediationBanner* MediationController::MediationBanner() const {
    // The static casts in these getters hold because CreateMediator stores under each kind of ad
    // only the class that belongs to it. A new kind must keep to that.
    return static_cast<wisp::MediationBanner*>(Mediator(AdType::Banner));
}

MediationInterstitial* MediationController::MediationInterstitial() const {
    return static_cast<wisp::MediationInterstitial*>(Mediator(AdType::Interstitial));
}

MediationReward* MediationController::MediationReward() const {
    return static_cast<wisp::MediationReward*>(Mediator(AdType::Rewarded));
}

IBannerZone* MediationController::CurrentBanner() const {
    return MediationBanner() ? MediationBanner()->ShowedBannerZone() : nullptr;
}

void MediationController::Init() {
    if (_isSetUp || (MediationSettings::DisableCacheOnDisableAds && !_contentService->AdsEnabled()))
        return;
    // Set only past the check above, so data that was turned away leaves a later update free to do
    // the set-up, while updates after the set-up change nothing.
    _isSetUp = true;
    // The adapters must exist before the mediators, because the factory leaves out each zone whose
    // network has no adapter.
    _factory->CreateAdapters();
    for (const MediationAdTypeData& adTypeData : _dataHolder->MediationData()->adTypesData)
        CreateMediator(adTypeData);
    InitAdaptersAfterConsent();
    Start(CachingLoop());
}

void MediationController::CreateMediator(const MediationAdTypeData& adTypeData) {
    const AdType adType = adTypeData.adType;
    // Of two entries for one kind of ad, the first counts.
    if (_mediators.contains(adType))
        return;
    if (adType == AdType::Banner)
        _mediators[adType] = _factory->CreateMediationBanner(adTypeData);
    else if (adType == AdType::Interstitial)
        _mediators[adType] = _factory->CreateMediationInterstitial(adTypeData);
    else if (adType == AdType::Rewarded)
        _mediators[adType] = _factory->CreateMediationReward(adTypeData);
}

void MediationController::InitAdaptersAfterConsent() {
    // With no consent controller bound there is nothing to wait for, and the networks start at
    // once.
    if (!_umpController || _umpController->Completed())
        return _factory->InitAdapters();
    _umpController->OnCompleted.Subscribe(this, [this] {
        _umpController->OnCompleted.Unsubscribe(this);
        _factory->InitAdapters();
    });
}

Routine MediationController::CachingLoop() {
    for (;;) {
        _debugService->Log(AdsLogTag, "Mediation: Caching ads");
        // A pass with loading switched off or without internet loads nothing, but still draws a
        // new wait and raises OnCache, so loading resumes on a later pass.
        if (_waterfallState && _internetConnection->IsInternetExists())
            Cache();
        // Drawn before OnCache is raised, so that subscribers who read CacheRepeateTime get the
        // wait that is about to begin.
        _cacheRepeateTime = Rng().Range(MinCacheSeconds, MaxCacheSeconds);
        OnCache();
        co_await Seconds(_cacheRepeateTime);
    }
}

void MediationController::Cache() {
    for (const auto& [adType, mediator] : _mediators)
        if (adType != AdType::Banner || _contentService->AdsEnabled())
            mediator->Load(false);
}

} // namespace wisp
