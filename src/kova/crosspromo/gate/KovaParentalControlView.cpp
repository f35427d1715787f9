/*
 * Asks a sum on the canvas and holds the caller's callback until the panel closes. Show stores the
 * callback, activates the panel and puts the question. Answers come back through OnResult, which
 * asks again after a wrong one and closes after a right one. The close button goes straight to
 * Hide, so the callback also runs when the question was not passed.
 */
#include "kova/crosspromo/gate/KovaParentalControlView.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "framework/neighbours/IAskingParentalControl.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/ui/buttons/UniversalButton.h"
#include "kova/crosspromo/views/CrosspromoAdsViewController.h"

namespace wisp {

WISP_COMPONENT(KovaParentalControlView);

void KovaParentalControlView::Describe(Fields& fields) {
    fields.Required("titleLabel", _titleLabel)
        .Required("questionLabel", _questionLabel)
        .Required("closeButton", _closeButton)
        .Injected(_localizationController)
        .Injected(_canvas)
        .InjectedIfBound(_parentalControl, IAskingParentalControl::MathId);
}

void KovaParentalControlView::OnActivate() {
    _titleLabel->SetText(_localizationController->GetText("Popup.ParentalControl.Title"));
    // Show does not activate the panel without a bound gate, and this line relies on that.
    Listen(_parentalControl->OnParentalControlResult, &KovaParentalControlView::OnResult);
    Listen(_closeButton->OnAction, &KovaParentalControlView::Hide);
}

void KovaParentalControlView::Show(Callback<> closeCallback) {
    if (!_parentalControl)
        return closeCallback();
    _closeCallback = std::move(closeCallback);
    GetObject().SetActive(true);
    _canvas->RefreshState();
    ShowQuestion();
}

void KovaParentalControlView::Hide() {
    GetObject().SetActive(false);
    // The canvas is refreshed after the panel's active state has changed, here as in Show, so that
    // it sees the new state.
    _canvas->RefreshState();
    // The member is emptied before the call, so a callback that shows the panel again can store
    // its own without losing it.
    std::exchange(_closeCallback, {})();
}

void KovaParentalControlView::OnResult(bool passed) {
    if (!passed)
        return ShowQuestion();
    // The gate hears of the right answer before Hide runs the caller's callback.
    _parentalControl->TransitOnClose();
    Hide();
}

void KovaParentalControlView::ShowQuestion() {
    _questionLabel->SetText(_parentalControl->Question());
}

} // namespace wisp
