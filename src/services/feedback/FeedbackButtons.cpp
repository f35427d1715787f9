/*
 * Leads a button press through an internet check to a mail for the support address. The press
 * calls the virtual CheckInternet, which hands Transition over as the action for a working
 * connection; the derived button replaces just that check to set its own reaction to a lost one.
 */
#include "services/feedback/FeedbackButtons.h"

#include "engine/core/Core.h"
#include "framework/device/network/IInternetConnection.h"
#include "framework/ui/popups/PopupManager.h"
#include "services/feedback/FeedbackController.h"
#include "services/maker/VelmoraTeamHolder.h"

namespace wisp {

WISP_COMPONENT(BaseFeedbackButton);
WISP_COMPONENT(CustomPopupFeedbackButton);

void BaseFeedbackButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_internetConnection).InjectedIfBound(_feedbackController).Injected(_velmoraTeamHolder);
}

void BaseFeedbackButton::CheckInternet() {
    _internetConnection->CheckConnection({this, &BaseFeedbackButton::Transition}, {},
                                         LostInternetMessage::transition);
}

void BaseFeedbackButton::Transition() {
    // The controller is injected only if bound, so without one the press ends here and no mail is
    // opened.
    if (_feedbackController)
        _feedbackController->OpenMailTemplate(_velmoraTeamHolder->GetSupportEmail(),
                                              _feedbackController->GetFeedbackSubject(),
                                              _feedbackController->GetFeedbackBody({}));
}

void CustomPopupFeedbackButton::Describe(Fields& fields) {
    // The base must describe its fields too, or the connection and the mail services would stay
    // null.
    BaseFeedbackButton::Describe(fields);
    fields.Required("customLostInternetPopupId", _customLostInternetPopupId).Injected(_popupManager);
}

void CustomPopupFeedbackButton::CheckInternet() {
    // No standard message is asked for, because the second callback shows the chosen popup.
    _internetConnection->CheckConnection(
        {this, [this] { Transition(); }},
        {this, [this] { _popupManager->ShowPopup(_customLostInternetPopupId); }}, LostInternetMessage::none);
}

} // namespace wisp
