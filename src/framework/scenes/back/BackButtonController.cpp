/*
 * Gives each press of the back key to one taker at most. Tick polls the key, and the handler asks
 * in a fixed order and stops at the first that takes it: the cross-promotion view, an information
 * screen, a popup, then the scene's own buttons. The flag that holds the key back during a load
 * lives in the world, shared between controllers.
 */
#include "framework/scenes/back/BackButtonController.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/UIItem.h"
#include "framework/neighbours/IBackButtonListiner.h"
#include "framework/neighbours/IVelmoraScreens.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {
namespace {

/// One scene's controller sees the load screen rise, and the next one's sees it go.
struct SharedBackButtonState {
    bool isSceneLoading = false;
};

} // namespace

WISP_COMPONENT(BackButtonInstaller);

void BackButtonController::Describe(Fields& fields) {
    fields.Injected(_input)
        .Injected(_levelChanger)
        .Injected(_popupManager)
        .Injected(_velmoraScreens)
        .InjectedIfBound(_crosspromoAdView, CrosspromoAdViewId);
}

void BackButtonController::Initialize() {
    // Follows the load screen's events, so a change requested without a load screen leaves the
    // flag alone.
    _levelChanger->OnLoadScreenShow.Subscribe(this, [this] { IsSceneLoading() = true; });
    _levelChanger->OnLoadScreenHide.Subscribe(this, [this] { IsSceneLoading() = false; });
}

void BackButtonController::Tick() {
    if (_input->BackPressed())
        OnBackButtonPressed();
}

void BackButtonController::OnBackButtonPressed() {
    // This view and the information screens come before the loading test, so they get the key even
    // while a scene loads or input is disabled.
    if (_crosspromoAdView && _crosspromoAdView->ActivateForBackButton())
        return _crosspromoAdView->BackButtonClick();
    if (_velmoraScreens->IsAnyScreenOpened())
        return _velmoraScreens->CloseLastScreen();
    if (IsSceneLoading() || !_input->IsEnabled())
        return;
    if (_popupManager->IsAnyPopupsOpened())
        return _popupManager->ClosePopup();
    // Asked for each time, since a scene may destroy its button.
    for (const char* id : {BackButtonId, CloseAppButtonId})
        if (UIItem* button = Services().Find<UIItem>(id))
            return button->SimulateClick();
}

bool& BackButtonController::IsSceneLoading() const {
    // A plain member would start as false in the next scene's controller, while the load screen
    // may still be up.
    return GetWorld().Shared<SharedBackButtonState>().isSceneLoading;
}

void BackButtonInstaller::Describe(Fields& fields) {
    fields.Authored("backButton", _backButton).Authored("closeAppButton", _closeAppButton);
}

void BackButtonInstaller::InstallBindings(Container& container) {
    // Either button may be left out; if both are bound, only the back button gets the click.
    if (_backButton)
        container.BindInstance(*_backButton).WithId(BackButtonController::BackButtonId);
    if (_closeAppButton)
        container.BindInstance(*_closeAppButton).WithId(BackButtonController::CloseAppButtonId);
    container.Bind<BackButtonController>();
}

} // namespace wisp
