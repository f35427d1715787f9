/*
 * Shows the support address and opens a mail template to it. An authored call by name reaches the
 * button handler, which has the connection checked first and leaves the mail itself to a callback.
 */
#include "services/maker/AboutVelmoraScreen.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "framework/device/network/IInternetConnection.h"
#include "services/feedback/FeedbackController.h"
#include "services/maker/VelmoraTeamHolder.h"

namespace wisp {

WISP_COMPONENT(AboutVelmoraScreen);

void AboutVelmoraScreen::Describe(Fields& fields) {
    AbstractVelmoraScreen::Describe(fields);
    fields.Required("emailLabel", _emailLabel)
        .Injected(_internetConnection)
        .Injected(_feedbackController)
        .Injected(_teamHolder);
}

bool AboutVelmoraScreen::Call(const AuthoredCall& call) {
    // False tells the caller that the name is not one this screen handles.
    if (call.method != "SendFeedbackButtonClick")
        return false;
    SendFeedbackButtonClick();
    return true;
}

void AboutVelmoraScreen::SendFeedbackButtonClick() {
    // OpenMail is passed as a callback and does not run from here directly; the empty second one
    // adds no action of this screen's own.
    _internetConnection->CheckConnection({this, &AboutVelmoraScreen::OpenMail}, {},
                                         LostInternetMessage::transition);
}

void AboutVelmoraScreen::OnShow() {
    _emailLabel->SetText(_teamHolder->GetSupportEmail());
}

void AboutVelmoraScreen::OpenMail() {
    // The address is asked for again, not read from the label, so it may be newer than the one
    // OnShow put there.
    _feedbackController->OpenMailTemplate(_teamHolder->GetSupportEmail(),
                                          _feedbackController->GetFeedbackSubject(),
                                          _feedbackController->GetFeedbackBody(""));
}

} // namespace wisp
