/*
 * Follows a rewarded ad through the events of the ad layer: showing clears the flag, a reward sets
 * it, and closing reads it to decide on a reload. The reward must therefore be raised before the
 * close to count.
 */
#include "ads/mediation/MediationManualLoader.h"

#include "ads/mediation/MediationController.h"
#include "engine/core/Core.h"
#include "framework/neighbours/IAdvertismentController.h"

namespace wisp {

void MediationManualLoader::Describe(Fields& fields) {
    fields.Injected(_advertismentController).Injected(_mediationController);
}

void MediationManualLoader::Initialize() {
    _advertismentController->OnShowed.Subscribe(
        this, [this](const std::string&, AdType adType, const std::string&) {
            if (adType == AdType::Rewarded)
                _rewardReceived = false;
        });
    _advertismentController->OnRewardRecieved.Subscribe(this, [this] { _rewardReceived = true; });
    _advertismentController->OnClosed.Subscribe(this, [this](const std::string&, AdType adType) {
        if (adType == AdType::Rewarded && !_rewardReceived &&
            !MediationSettings::WaterfallsSettings(adType).autoCacheEnabled)
            Load(adType);
    });
}

void MediationManualLoader::Load(AdType adType) {
    // There is no mediator before the set-up or for a kind of ad missing from the data, and the
    // request is then dropped.
    if (AbstractMediationAds* mediator = _mediationController->Mediator(adType))
        mediator->Load(true);
}

} // namespace wisp
