/*
 * Runs the main menu: it reports the screen, clears the selected location, decides about the
 * banner and loads the location choice on a click. The start button reaches the controller by
 * injection, through the instance that the installer binds. The banner waits for the load screen
 * to hide, while the report and the clearing happen on the first frame.
 */
#include "city/menu/MenuMainController.h"

#include "city/progress/User.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/scenes/bases/AbstractSceneUiController.h"
#include "services/analytics/BaseEventsSender.h"

namespace wisp {

WISP_COMPONENT(MenuMainController);
WISP_COMPONENT(MenuMainInstaller);
WISP_COMPONENT(MenuMainStartButton);

void MenuMainController::Describe(Fields& fields) {
    fields.Required("sceneUIController", _sceneUIController)
        .Injected(_sessionService)
        .Injected(_levelChanger)
        .Injected(_advertismentBannerController)
        .Injected(_baseEventsSender)
        .Injected(_user);
}

void MenuMainController::OnActivate() {
    Listen(_levelChanger->OnLoadScreenHide, &MenuMainController::ShowAds);
}

void MenuMainController::OnFirstFrame() {
    _baseEventsSender->FunnelsEventsGroup().StartScreen(LevelId::MenuMain);
    _sessionService->SetLocation(LocationId::None);
}

void MenuMainController::StartButtonClick() {
    _levelChanger->StartLoadLevel(LevelId::MenuChoose, true);
}

void MenuMainController::ShowAds() {
    // A reference, so that the assignment below changes the user's own record before Save.
    bool& showBannerAtStart = _user->UserInfo().showBannerAtStart;
    if (showBannerAtStart && _levelChanger->PreviousScene() == LevelId::Logo) {
        _advertismentBannerController->Show();
    } else {
        // Reached with the flag still off, or on arrival from a scene other than the logo. Either
        // way the next arrival from the logo shows the banner.
        showBannerAtStart = true;
        _user->Save();
    }
    _sceneUIController->CrosspromoIconShow();
}

void MenuMainInstaller::Describe(Fields& fields) {
    fields.Required("menuMainController", _menuMainController);
}

void MenuMainInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_menuMainController);
}

void MenuMainStartButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("animatedObject", _animatedObject)
        .Authored("timeAnimation", _timeAnimation)
        .Injected(_menuMainController);
}

void MenuMainStartButton::OnFirstFrame() {
    constexpr float PulseScale = 1.1f;
    // Yoyo plays every second loop backwards, so a full pulse takes twice `_timeAnimation`, 1 s at
    // the default of 0.5.
    if (_animatedObject)
        ScaleTo(*_animatedObject, PulseScale, _timeAnimation)
            .Ease(Ease::OutSine)
            .Loops(Tween::Forever, LoopType::Yoyo);
}

} // namespace wisp
