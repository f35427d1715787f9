/*
 * Forwards ad requests to the mediation controller's mediator for the kind, and passes closes on
 * as OnClosed. The controller may have no mediator to give; queries then answer false and commands
 * do nothing. The tag of a full-screen show is kept until a full-screen ad closes.
 */
#include "ads/mediation/MediationAdBehavior.h"

#include "ads/mediation/MediationAds.h"
#include "ads/mediation/MediationController.h"
#include "engine/core/Core.h"

namespace wisp {

void MediationAdBehavior::Describe(Fields& fields) {
    fields.Injected(_mediationController);
}

bool MediationAdBehavior::IsAvailable(AdType adType) const {
    const AbstractMediationAds* mediator = _mediationController->Mediator(adType);
    return mediator && mediator->IsAvailable();
}

bool MediationAdBehavior::IsAnyBannerShowed() const {
    const MediationBanner* banner = _mediationController->MediationBanner();
    return banner && banner->IsAnyZoneShowed();
}

void MediationAdBehavior::Show(AdType adType, const std::string& tag) {
    AbstractMediationAds* mediator = _mediationController->Mediator(adType);
    // The casts pick between two Show signatures, as a banner takes no tag. A null mediator fails
    // both, so nothing is shown.
    if (auto* banner = dynamic_cast<MediationBanner*>(mediator)) {
        banner->Show();
    } else if (auto* fullScreen = dynamic_cast<MediationFullScreenAds*>(mediator)) {
        // Stored before Show, so that it is in place for anything that happens inside that call.
        _adTag = tag;
        fullScreen->Show(tag);
    }
}

void MediationAdBehavior::Hide(AdType adType) {
    if (MediationBanner* banner = _mediationController->MediationBanner(); banner && adType == AdType::Banner)
        banner->Hide();
}

void MediationAdBehavior::SetBannerPause(bool status) {
    if (MediationBanner* banner = _mediationController->MediationBanner())
        banner->Pause(status);
}

void MediationAdBehavior::Closed(const std::string& id, AdType adType, const OptionalAdInfo&) {
    // Raised while the tag is still set. A banner's close leaves the tag alone, since it belongs
    // to a full-screen show.
    OnClosed(id, adType);
    if (adType != AdType::Banner)
        _adTag.clear();
}

} // namespace wisp
