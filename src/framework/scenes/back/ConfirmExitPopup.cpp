/*
 * Passes the player's consent from a button to the callback that the popup was given as its
 * argument.
 */
#include "framework/scenes/back/ConfirmExitPopup.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(ConfirmExitPopup);
WISP_COMPONENT(ConfirmExitButton);

void ConfirmExitPopup::Describe(Fields& fields) {
    PopupScreenWindow::Describe(fields);
    fields.Argument(_confirmExitCallback);
}

void ConfirmExitButton::Describe(Fields& fields) {
    PopupCloseButton::Describe(fields);
    fields.Required("confirmExitPopup", _confirmExitPopup);
}

void ConfirmExitButton::ButtonAction() {
    // The base action goes first, so whatever the callback does comes after it.
    PopupCloseButton::ButtonAction();
    _confirmExitPopup->ConfirmExitButtonClick();
}

} // namespace wisp
