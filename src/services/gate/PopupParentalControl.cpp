/*
 * Holds the caller's callback while the gate's popup is up, and runs it when that popup closes or
 * a scene starts to load.
 */
#include "services/gate/PopupParentalControl.h"

#include "engine/core/Core.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {

void PopupParentalControl::Describe(Fields& fields) {
    fields.Injected(_popupManager).Injected(_levelChanger);
}

void PopupParentalControl::OnInjected() {
    _popupManager->OnPopupClose.Subscribe(this, &PopupParentalControl::OnPopupClose);
    // A change of scene destroys the popup without closing it.
    _levelChanger->OnStartLoad.Subscribe(this, &PopupParentalControl::ReportClosed);
}

void PopupParentalControl::Show(Callback<> closeCallback) {
    _closeCallback = std::move(closeCallback);
    _popupManager->ShowPopup(PopupId::PopupParentControlAge);
}

void PopupParentalControl::OnPopupClose(PopupId popupId) {
    // Other popups report through the same event and must not use up the callback.
    if (popupId == PopupId::PopupParentControlAge)
        ReportClosed();
}

void PopupParentalControl::ReportClosed() {
    // The member is emptied before the old callback runs, so that one runs once and may call Show
    // again without its new callback being wiped.
    std::exchange(_closeCallback, {})();
}

} // namespace wisp
