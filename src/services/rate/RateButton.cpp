/*
 * Starts a rating from two kinds of button. The common one hands its two hooks to the rate
 * controller and leaves the steps to it. The derived one passes the parental gate and then the
 * network check itself, calling the same hooks along the way, and asks the controller to rate only
 * when online.
 */
#include "services/rate/RateButton.h"

#include "engine/core/Core.h"
#include "framework/device/network/IInternetConnection.h"
#include "framework/neighbours/IContentService.h"
#include "framework/neighbours/IParentalControl.h"
#include "framework/ui/popups/PopupManager.h"
#include "services/rate/RateController.h"

namespace wisp {

/// Its name in templates.
using CommonRateButton = Common::Rate::RateButton;

WISP_COMPONENT(CommonRateButton);
WISP_COMPONENT(RateButton);

void Common::Rate::RateButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_rateController);
}

void Common::Rate::RateButton::ButtonAction() {
    // Within this class RateButton means the common button, not the one of the same name declared
    // directly in wisp.
    _rateController->RateNow({this, &RateButton::ParentalControlSuccess},
                             {this, &RateButton::InternetSuccess});
}

void RateButton::Describe(Fields& fields) {
    CommonRateButton::Describe(fields);
    fields.Injected(_internetConnection)
        .Injected(_parentalControl)
        .Injected(_popupManager)
        .Injected(_contentService);
}

void RateButton::OnFirstFrame() {
    // In a build of another type the object is switched off as a whole.
    GetObject().SetActive(_contentService->BuildType() == BuildType::Freemium);
}

void RateButton::ButtonAction() {
    _parentalControl->ControlTransition({this, &RateButton::CheckInternet},
                                        ParentalControlSettings::AppParentalControlShowMode);
}

void RateButton::CheckInternet() {
    // The gate calls this method on success, so the hook runs before the network is known to be
    // there.
    ParentalControlSuccess();
    const auto online = [this] {
        InternetSuccess();
        // No hooks are passed this time, as both have been called by now.
        _rateController->RateNow();
    };
    const auto offline = [this] { _popupManager->ShowPopup(PopupId::LostInternet); };
    // With none as its message, the check leaves it to the offline handler to show the popup.
    _internetConnection->CheckConnection({this, online}, {this, offline}, LostInternetMessage::none);
}

} // namespace wisp
