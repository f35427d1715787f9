#pragma once

#include "framework/ui/popups/PopupScreenWindow.h"

namespace wisp {

class IVoiceManager;
class Input;
class MenuChooseController;

/// Says that a location is still being built, and then takes the location choice back to its first page.
class PopupComingSoon : public PopupScreenWindow {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(Callback<> callback) override;
    void OnHide(Callback<> callback) override;

    MenuChooseController* _chooseController = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    Input* _input = nullptr;
};

} // namespace wisp
