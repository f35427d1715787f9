/*
 * Turns presses into calls to the injected PopupManager: one button shows the popup with its
 * authored id, the other closes the top one. An id that the popup list lacks opens nothing.
 */
#include "framework/ui/popups/PopupButtons.h"

#include "engine/core/Core.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {

WISP_COMPONENT(PopupOpenButton);
WISP_COMPONENT(PopupCloseButton);

void PopupOpenButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("popupId", _popupId).Injected(_popupManager);
}

void PopupOpenButton::ButtonAction() {
    _popupManager->ShowPopup(_popupId);
}

void PopupCloseButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_popupManager);
}

void PopupCloseButton::ButtonAction() {
    _popupManager->ClosePopup();
}

} // namespace wisp
