/*
 * Takes an age from the keypad view and saves it to the user info, which keeps the window from
 * being due again once an age exists there.
 */
#include "services/logo/WindowVerifyAge.h"

#include "engine/core/Core.h"
#include "framework/core/saves/SavesService.h"

namespace wisp {

WISP_COMPONENT(WindowVerifyAge);
WISP_COMPONENT(AgeAcceptButton);

void WindowVerifyAge::Describe(Fields& fields) {
    AbstractLogoWindow::Describe(fields);
    fields.Required("inputView", _inputView).Required("acceptButton", _acceptButton).Injected(_savesService);
}

bool WindowVerifyAge::NeedToShow() const {
    return !IsPremium() && !_savesService->UserInfo().AgeExists();
}

void WindowVerifyAge::Show(bool isLast) {
    AbstractLogoWindow::Show(isLast);
    // Lasts only while the window is up: End calls Hide, which unsubscribes.
    _inputView->OnValueChanged.Subscribe(this, [this] { _acceptButton->SetState(!_inputView->IsEmpty()); });
}

void WindowVerifyAge::Compete() {
    // Saved before End, whose event may start the next window or the change of scene.
    _savesService->UserInfo().SetAge(_inputView->Value());
    End();
}

void AgeAcceptButton::Describe(Fields& fields) {
    AbstractAgeActionButton::Describe(fields);
    fields.Required("window", _window);
}

} // namespace wisp
