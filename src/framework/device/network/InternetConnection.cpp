/*
 * Lets an action go on when the device reports a network, and otherwise tells the player. The base
 * class holds the check and the system dialog. Its subclasses replace the test or the message, and
 * CheckConnection reaches their versions through virtual calls.
 */
#include "framework/device/network/InternetConnection.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/ui/dialogs/SystemDialogService.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {

void InternetConnection::Describe(Fields& fields) {
    fields.Injected(_application).Injected(_localizationController).Injected(_systemDialogService);
}

bool InternetConnection::IsInternetExists() const {
    return _application->NetworkReachability() != Reachability::None;
}

void InternetConnection::CheckConnection(Callback<> onSuccess, Callback<> onFail,
                                         LostInternetMessage messageType) {
    if (IsInternetExists())
        return onSuccess();
    // Runs before the message, so that a popup which onFail opens is already there when
    // WispInternetConnection looks for one.
    onFail();
    ShowLostInternetMessage(messageType);
}

void InternetConnection::ShowLostInternetMessage(LostInternetMessage messageType, Callback<> onClose) {
    // Pressing the button and dismissing the dialog both count as closing, so both get the
    // callback.
    ShowDialog(messageType, onClose, onClose);
}

void InternetConnection::ShowDialog(LostInternetMessage messageType, Callback<> onButton,
                                    Callback<> onDismiss) {
    // Neither callback runs in this case, so a caller that waits for onClose must not pass `none`.
    if (messageType == LostInternetMessage::none)
        return;
    // Only watchAds has a text of its own; every other kind shares the general one.
    const char* body = messageType == LostInternetMessage::watchAds ? "InternetLost.Transition.WatchAds"
                                                                    : "InternetLost.Transition";
    _systemDialogService->Show(
        {.titleText = _localizationController->GetText("Common.Allert.Attention", true),
         .bodyText = _localizationController->GetText(body, true),
         .buttons = {{"OK", std::move(onButton)}},
         .onDissmiss = std::move(onDismiss)});
}

void WispInternetConnection::Describe(Fields& fields) {
    // The base class needs its own fields injected too: IsInternetExists uses _application.
    InternetConnection::Describe(fields);
    fields.Injected(_popupManager);
}

void WispInternetConnection::ShowLostInternetMessage(LostInternetMessage, Callback<> onClose) {
    // Some buttons show this popup themselves when the check fails.
    if (!onClose && _popupManager->LastPopupId() == PopupId::LostInternet)
        return;
    // Reached with an onClose even if the popup is already up, as skipping it would lose the
    // callback. CheckConnection passes none, so its repeats are dropped above.
    _popupManager->ShowPopup(PopupId::LostInternet, {}, onClose ? Arguments{onClose} : Arguments{});
}

void EditorInternetConnection::Describe(Fields& fields) {
    InternetConnection::Describe(fields);
    fields.Injected(_preferences);
}

bool EditorInternetConnection::IsInternetExists() const {
    // Any value but 0 means offline, and the device is then not asked.
    return _preferences->GetInt(OfflinePreference) == 0 && InternetConnection::IsInternetExists();
}

void EditorInternetConnection::ShowLostInternetMessage(LostInternetMessage messageType, Callback<> onClose) {
    ShowDialog(messageType, std::move(onClose), {});
}

} // namespace wisp
