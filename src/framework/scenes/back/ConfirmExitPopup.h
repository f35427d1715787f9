#pragma once

#include "framework/ui/popups/PopupButtons.h"
#include "framework/ui/popups/PopupScreenWindow.h"

namespace wisp {

/// Asks whether to leave. Its argument, a `Callback<>`, runs if the player agrees.
class ConfirmExitPopup : public PopupScreenWindow {
public:
    void Describe(Fields& fields) override;

    void ConfirmExitButtonClick() { _confirmExitCallback(); }

private:
    Callback<> _confirmExitCallback;
};

class ConfirmExitButton : public PopupCloseButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override;

    Handle<ConfirmExitPopup> _confirmExitPopup;
};

} // namespace wisp
