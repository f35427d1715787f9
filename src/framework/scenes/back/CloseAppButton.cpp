/*
 * Puts a system dialog between a press of the button and the end of the app. ButtonAction builds
 * the dialog and shows it. Its Yes button carries a callback to CloseApp, while the No button
 * carries none, so choosing No leaves the app running.
 */
#include "framework/scenes/back/CloseAppButton.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/ui/dialogs/SystemDialogService.h"

namespace wisp {

WISP_COMPONENT(CloseAppButton);

void CloseAppButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_application).Injected(_localizationController).Injected(_systemDialogService);
}

MobileSystemDialog CloseAppButton::CloseAppDialog() {
    const auto text = [this](std::string_view key) { return _localizationController->GetText(key, true); };
    return {.titleText = text("Common.Allert.Attention"),
            .bodyText = text("Common.Allert.CloseApp.Body"),
            .buttons = {{text("Common.Allert.CloseApp.Yes"), {this, &CloseAppButton::CloseApp}},
                        {text("Common.Allert.CloseApp.No")}}};
}

void CloseAppButton::CloseApp() {
    _application->Quit();
}

void CloseAppButton::ButtonAction() {
    _systemDialogService->Show(CloseAppDialog());
}

} // namespace wisp
