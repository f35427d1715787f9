/*
 * Carries the popup's two answers to their ends and guards its closing. A good answer goes through
 * the connection check to RateController, and a bad one swaps the pages and goes on to a mail.
 * Both meet in Complete, which sets the flags that let TryToClose pass without a warning.
 */
#include "services/rate/RatePopup.h"

#include "engine/core/Core.h"
#include "framework/device/network/IInternetConnection.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/ui/dialogs/SystemDialogService.h"
#include "framework/ui/popups/PopupManager.h"
#include "services/analytics/BaseEventsSender.h"
#include "services/feedback/FeedbackController.h"
#include "services/maker/VelmoraTeamHolder.h"
#include "services/rate/RateController.h"
#include "services/rate/RatePopupPages.h"

namespace wisp {

WISP_COMPONENT(RatePopup);

void BaseRatePopup::Describe(Fields& fields) {
    PopupScreenWindow::Describe(fields);
    fields.Required("ratePage", _ratePage)
        .Required("feedbackPage", _feedbackPage)
        .Injected(_rateController)
        .Injected(_feedbackController)
        .Injected(_localizationController)
        .Injected(_systemDialogService)
        .Injected(_internetConnection)
        .Injected(_velmoraTeamHolder)
        .InjectedIfBound(_eventsSender);
}

void BaseRatePopup::OnActivate() {
    Listen(_ratePage->OnRateResult, &BaseRatePopup::OnRateResult);
    Listen(_feedbackPage->OnFeedbackSend, &BaseRatePopup::OnFeedbackSend);
}

void BaseRatePopup::OnShow(Callback<> callback) {
    PopupScreenWindow::OnShow(std::move(callback));
    LogAction(ActionType::Open);
}

void BaseRatePopup::OnRateResult(bool liked) {
    // A bad answer sets this at once, but a good one only after the gate, so the faces still work
    // after a failed gate or a lost connection.
    if (_rateClicked)
        return;
    if (liked) {
        // This check comes before the gate; RateController makes its own after it.
        _internetConnection->CheckConnection({this, &BaseRatePopup::RateNow}, {},
                                             LostInternetMessage::transition);
    } else {
        _rateClicked = true;
        Start(TurnToFeedback());
    }
}

void BaseRatePopup::RateNow() {
    // Handed over as the gate's callback, so the popup completes before RateController's
    // connection check begins.
    const auto agreed = [this] {
        _rateClicked = true;
        Complete(ActionType::Agree);
    };
    _rateController->RateNow({this, agreed});
}

Routine BaseRatePopup::TurnToFeedback() {
    // One after the other, so the swap takes about 0.8 seconds, 0.4 for each page.
    co_await _ratePage->Hide();
    co_await _feedbackPage->Show();
}

void BaseRatePopup::OnFeedbackSend(const std::string& text) {
    if (_sendClicked)
        return;
    // Set only once the mail step calls back, so until then another press opens the template
    // again. The action logged is Refuse, the same as for closing without an answer.
    const auto sent = [this] {
        _sendClicked = true;
        Complete(ActionType::Refuse);
    };
    _feedbackController->OpenMailTemplate(_velmoraTeamHolder->GetSupportEmail(),
                                          _feedbackController->GetRateFeedbackSubject(),
                                          _feedbackController->GetFeedbackBody(text), {this, sent});
}

void BaseRatePopup::Complete(ActionType action) {
    LogAction(action);
    _feedbackController->SetFeedbackRequestSuccess(true);
    _rateCompleted = true;
    // TryToClose reads both this and _rateCompleted, so both are set before the close is asked
    // for.
    SetIsAvailableToClose(true);
    _popupManager->ClosePopup();
}

void BaseRatePopup::TryToClose(Callback<> callback) {
    // The callback is dropped here, so whoever asked to close hears nothing.
    if (!IsAvailableToClose())
        return;
    if (_rateCompleted)
        return callback();
    const auto text = [this](std::string_view key) { return _localizationController->GetText(key, true); };
    // Only the second button carries this; the first has no action, so the popup stays open and
    // nothing is logged.
    const auto refused = [this, callback] {
        LogAction(ActionType::Refuse);
        callback();
    };
    _systemDialogService->Show({.titleText = text("Common.Allert.Attention"),
                                .bodyText = text("Popup.Rate.CloseWarning"),
                                .buttons = {{text("Popup.Rate.CloseWarning.NoButton")},
                                            {text("Popup.Rate.CloseWarning.YesButton"), {this, refused}}}});
}

void BaseRatePopup::LogAction(ActionType action) {
    // The sender is injected only if bound, so it may be null.
    if (_eventsSender)
        _eventsSender->PushRateEventsGroup().LogRateAction(action);
}

void RatePopup::Describe(Fields& fields) {
    BaseRatePopup::Describe(fields);
    fields.Injected(_voiceManager);
}

void RatePopup::OnShow(Callback<> callback) {
    BaseRatePopup::OnShow(std::move(callback));
    _voiceManager->PlayPopupVoice("v_Popup.Rate");
}

} // namespace wisp
