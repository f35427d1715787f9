/*
 * Speaks its message when shown, and when hidden scrolls the location choice back to position 0
 * with input blocked on the way.
 */
#include "city/popups/PopupComingSoon.h"

#include "city/menu/MenuChooseController.h"
#include "city/menu/MenuChooseScroll.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "framework/neighbours/IVoiceManager.h"

namespace wisp {
namespace {

constexpr float ScrollDelay = 0.15f;
constexpr float ScrollSeconds = 0.5f;

} // namespace

WISP_COMPONENT(PopupComingSoon);

void PopupComingSoon::Describe(Fields& fields) {
    PopupScreenWindow::Describe(fields);
    fields.InjectedIfBound(_chooseController).Injected(_voiceManager).Injected(_input);
}

void PopupComingSoon::OnShow(Callback<> callback) {
    PopupScreenWindow::OnShow(std::move(callback));
    _voiceManager->PlayPopupVoice("menuChoose_comingSoon");
}

void PopupComingSoon::OnHide(Callback<> callback) {
    PopupScreenWindow::OnHide(std::move(callback));
    // The controller is injected only where it is bound; elsewhere there is nothing to scroll.
    if (!_chooseController)
        return;
    // The move outlasts the popup, so the block is the scroll's.
    MenuChooseScroll* scroll = &_chooseController->ScrollableArea();
    _input->Block(*scroll);
    // Captures the input and the scroll but not the popup, which may be gone by the time the
    // scroll ends. Touches stay blocked for the delay and the move together, 0.15 + 0.5 = 0.65
    // seconds.
    const auto unblock = [input = _input, scroll] { input->Unblock(*scroll); };
    scroll->MoveToPos(0, ScrollSeconds, {scroll, unblock}).Delay(ScrollDelay);
}

} // namespace wisp
