/*
 * Plays the prompt's voice line and records the player's answer. Both buttons log their choice and
 * then run the inherited close action; agreeing also tells the push controller in between.
 */
#include "services/push/PopupPush.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IVoiceManager.h"
#include "services/analytics/BaseEventsSender.h"
#include "services/push/PushController.h"

namespace wisp {

WISP_COMPONENT(PopupPush);
WISP_COMPONENT(SubmitPushRequestButton);
WISP_COMPONENT(RefusalPushRequestButton);

void PopupPush::Describe(Fields& fields) {
    PopupScreenWindow::Describe(fields);
    fields.Injected(_voiceManager);
}

void PopupPush::OnShow(Callback<> callback) {
    // The callback is moved into the base class, so it must not be used after this line.
    PopupScreenWindow::OnShow(std::move(callback));
    _voiceManager->PlayPopupVoice("v_Popup.Push");
}

void AbstractPushRequestButton::Describe(Fields& fields) {
    PopupCloseButton::Describe(fields);
    fields.Injected(_eventsSender).Injected(_pushController);
}

void SubmitPushRequestButton::OnFirstFrame() {
    // Only this one of the two buttons logs the opening, so the pair does not report it twice.
    _eventsSender->PushRateEventsGroup().LogPushAction(ActionType::Open);
}

void SubmitPushRequestButton::ButtonAction() {
    _eventsSender->PushRateEventsGroup().LogPushAction(ActionType::Agree);
    _pushController->PushRequestConfirm();
    PopupCloseButton::ButtonAction();
}

void RefusalPushRequestButton::ButtonAction() {
    _eventsSender->PushRateEventsGroup().LogPushAction(ActionType::Refuse);
    PopupCloseButton::ButtonAction();
}

} // namespace wisp
