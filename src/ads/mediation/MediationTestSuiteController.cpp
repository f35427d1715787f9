/*
 * Lets a test screen list the zones, show one of them by hand and change the loading and back-fill
 * switches. Init captures the mediators, and Show and the back-fill methods work only on those;
 * the other calls pass straight through to the injected services. Init must therefore be called
 * after the mediation has been set up.
 */
#include "ads/mediation/MediationTestSuiteController.h"

#include "ads/mediation/MediationController.h"
#include "ads/rules/AdvertismentBannerController.h"
#include "engine/core/Core.h"
#include "framework/neighbours/IBigIconController.h"
#include "kova/loading/KovaWebLoader.h"

namespace wisp {

void MediationTestSuiteController::Describe(Fields& fields) {
    fields.Injected(_mediationController)
        .Injected(_bannerController)
        .Injected(_bigIconController)
        .Injected(_webLoader);
}

void MediationTestSuiteController::Initialize() {
    // The controller has already drawn its new wait when this is passed on, so CacheRepeateTime is
    // up to date for subscribers.
    _mediationController->OnCache.Subscribe(this, [this] { OnCache(); });
}

bool MediationTestSuiteController::WaterfallState() const {
    return _mediationController->WaterfallState();
}

void MediationTestSuiteController::SetWaterfallState(bool state) {
    _mediationController->SetWaterfallState(state);
}

float MediationTestSuiteController::CacheRepeateTime() const {
    return _mediationController->CacheRepeateTime();
}

bool MediationTestSuiteController::EnableDebugServers() const {
    return _webLoader->EnableDebugServers();
}

void MediationTestSuiteController::SetEnableDebugServers(bool enable) {
    _webLoader->SetEnableDebugServers(enable);
}

std::map<AdType, std::vector<IAdsZone*>> MediationTestSuiteController::Init() {
    std::map<AdType, std::vector<IAdsZone*>> zones;
    for (const AdType adType : EnumValues<AdType>()) {
        if (AbstractMediationAds* mediator = _mediationController->Mediator(adType)) {
            _mediators[adType] = mediator;
            // Takes all zones rather than the actual ones, so back-fill zones stay listed while
            // they are switched off.
            zones[adType] = mediator->Zones();
        }
    }
    return zones;
}

bool MediationTestSuiteController::IsThisCurrentBanner(const IAdsZone& adsZone) const {
    return _mediationController->CurrentBanner() == &adsZone;
}

void MediationTestSuiteController::Show(AdType adType, IAdsZone& adsZone) {
    // If the kind was not captured, both casts give null and nothing happens.
    if (auto* banner = dynamic_cast<MediationBanner*>(Captured(adType)))
        ShowBanner(*banner, adsZone);
    else if (auto* fullScreen = dynamic_cast<MediationFullScreenAds*>(Captured(adType)))
        fullScreen->Show("", &adsZone);
}

void MediationTestSuiteController::ShowBanner(MediationBanner& banner, IAdsZone& adsZone) {
    _bannerController->SetRotationState(false);
    // Read before Hide, which clears the current banner. Choosing the zone that is up therefore
    // only takes it down, and choosing another one replaces it.
    const bool wasUp = IsThisCurrentBanner(adsZone);
    banner.Hide();
    if (!wasUp)
        banner.Show(&adsZone);
}

void MediationTestSuiteController::ShowBigIcon() {
    _bigIconController->TryToShow({});
}

bool MediationTestSuiteController::GetBackfillState(AdType adType) const {
    // Also false for a kind of ad that was not captured, not just when back-fill is off.
    return Captured(adType) && Captured(adType)->BackfillEnabled();
}

void MediationTestSuiteController::SetBackfillState(AdType adType, bool state) {
    if (AbstractMediationAds* mediator = Captured(adType))
        mediator->SetBackfillEnabled(state);
}

AbstractMediationAds* MediationTestSuiteController::Captured(AdType adType) const {
    const auto found = _mediators.find(adType);
    return found == _mediators.end() ? nullptr : found->second;
}

} // namespace wisp
