#pragma once

#include "framework/ui/popups/PopupScreenWindow.h"
#include "services/analytics/groups/CrPushRateEventsGroup.h"

namespace wisp {

class BaseEventsSender;
class FeedbackController;
class FeedbackPage;
class IInternetConnection;
class ILocalizationController;
class ISystemDialogService;
class IVelmoraTeamHolder;
class IVoiceManager;
class RateController;
class RatePage;

/// Asks whether the game is liked. The good face leads to the store and the bad one to a page for a mail;
/// closing it without either has to be confirmed.
class BaseRatePopup : public PopupScreenWindow {
public:
    void Describe(Fields& fields) override;
    void TryToClose(Callback<> callback) override;

protected:
    void OnShow(Callback<> callback) override;

private:
    void OnActivate() override;
    void OnRateResult(bool liked);
    void RateNow();
    Routine TurnToFeedback();
    void OnFeedbackSend(const std::string& text);
    /// A grown-up has passed the gate on the way to the store or the mail.
    void Complete(ActionType action);
    void LogAction(ActionType action);

    RateController* _rateController = nullptr;
    FeedbackController* _feedbackController = nullptr;
    ILocalizationController* _localizationController = nullptr;
    ISystemDialogService* _systemDialogService = nullptr;
    IInternetConnection* _internetConnection = nullptr;
    IVelmoraTeamHolder* _velmoraTeamHolder = nullptr;
    BaseEventsSender* _eventsSender = nullptr;
    Handle<RatePage> _ratePage;
    Handle<FeedbackPage> _feedbackPage;
    bool _rateCompleted = false;
    bool _rateClicked = false;
    bool _sendClicked = false;
};

/// The same, with its question spoken.
class RatePopup : public BaseRatePopup {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(Callback<> callback) override;

    IVoiceManager* _voiceManager = nullptr;
};

} // namespace wisp
