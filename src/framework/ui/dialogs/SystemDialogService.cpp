/*
 * Hands a dialog to the native one and turns the answer, an index into the labels, back into the
 * action of that button.
 */
#include "framework/ui/dialogs/SystemDialogService.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/device/INativeDialog.h"

namespace wisp {

void AndroidSystemDialogService::Describe(Fields& fields) {
    fields.Injected(_application).Injected(_nativeDialog);
}

void AndroidSystemDialogService::Show(const MobileSystemDialog& mobileSystemDialog) {
    // The platform is tested first, because the exchange sets the flag and on another platform no
    // answer would come to clear it.
    if (_application->Platform() != RuntimePlatform::Android || std::exchange(_systemDialogShowed, true))
        return;
    std::vector<std::string> labels;
    for (const MobileSystemDialogButton& button : mobileSystemDialog.buttons)
        labels.push_back(button.buttonLabel);

    // Keeps a copy, since the caller's dialog may be gone by the time of the answer.
    const auto onAnswer = [this, dialog = mobileSystemDialog](INativeDialog::Answer answer) {
        // Cleared before the action runs, so that the action can itself show the next dialog.
        _systemDialogShowed = false;
        if (answer)
            dialog.buttons.at(*answer).Action();
        else
            dialog.onDissmiss();
    };
    _nativeDialog->Show(mobileSystemDialog.titleText, mobileSystemDialog.bodyText, labels, {this, onAnswer});
}

} // namespace wisp
