#pragma once

#include "framework/ids/PopupId.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class FeedbackController;
class IInternetConnection;
class IVelmoraTeamHolder;
class PopupManager;

/// Opens an empty mail to the maker. Here the internet check comes before the parental gate.
class BaseFeedbackButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void CheckInternet();
    void Transition();

    IInternetConnection* _internetConnection = nullptr;

private:
    void ButtonAction() override { CheckInternet(); }

    FeedbackController* _feedbackController = nullptr;
    IVelmoraTeamHolder* _velmoraTeamHolder = nullptr;
};

/// Opens a popup of the author's choice when there is no network.
class CustomPopupFeedbackButton : public BaseFeedbackButton {
public:
    void Describe(Fields& fields) override;

private:
    void CheckInternet() override;

    PopupManager* _popupManager = nullptr;
    PopupId _customLostInternetPopupId = PopupId::None;
};

} // namespace wisp
