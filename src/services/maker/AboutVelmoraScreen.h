/*
 * Declares the screen with the support address, whose mail button is reached through a call by
 * name.
 */
#pragma once

#include "framework/ui/buttons/AuthoredCall.h"
#include "services/maker/VelmoraScreens.h"

namespace wisp {

class FeedbackController;
class IInternetConnection;
class IVelmoraTeamHolder;
class Label;

/// Shows the support address, and offers to write to it.
class AboutVelmoraScreen : public AbstractVelmoraScreen, public ICallTarget {
public:
    void Describe(Fields& fields) override;
    // Matches the method by its text, so renaming the handler does not change what authored data
    // has to say.
    bool Call(const AuthoredCall& call) override;

    void SendFeedbackButtonClick();

private:
    void OnShow() override;
    void OpenMail();

    IInternetConnection* _internetConnection = nullptr;
    FeedbackController* _feedbackController = nullptr;
    // Supplies the address both for the label and for the mail.
    IVelmoraTeamHolder* _teamHolder = nullptr;
    Handle<Label> _emailLabel;
};

} // namespace wisp
