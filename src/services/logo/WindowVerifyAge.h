#pragma once

#include "services/logo/AbstractLogoWindow.h"
#include "services/logo/AgeInputView.h"

namespace wisp {

class AgeAcceptButton;
class SavesService;

/// Asks for the player's age while none is known.
class WindowVerifyAge : public AbstractLogoWindow {
public:
    void Describe(Fields& fields) override;
    bool NeedToShow() const override;
    void Show(bool isLast) override;
    /// Saves the age and ends the window.
    void Compete();

private:
    void Hide() override { _inputView->OnValueChanged.Unsubscribe(this); }

    SavesService* _savesService = nullptr;
    Handle<AgeInputView> _inputView;
    Handle<AgeAcceptButton> _acceptButton;
};

class AgeAcceptButton : public AbstractAgeActionButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override { _window->Compete(); }

    Handle<WindowVerifyAge> _window;
};

} // namespace wisp
