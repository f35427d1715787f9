/*
 * Connects the main menu's start button with the controller that loads the next scene. The
 * installer binds the controller placed in the scene, and the button receives it by injection
 * instead of an authored reference.
 */
#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class BaseEventsSender;
class BaseSceneUIController;
class IAdvertismentBannerController;
class ISessionService;
class LevelChanger;

namespace UserData {
class User;
}

class MenuMainController : public Component {
public:
    void Describe(Fields& fields) override;

    void StartButtonClick();

private:
    void OnActivate() override;
    void OnFirstFrame() override;

    /// The banner starts on arrival from the logo, but not at the very first start.
    void ShowAds();

    ISessionService* _sessionService = nullptr;
    LevelChanger* _levelChanger = nullptr;
    IAdvertismentBannerController* _advertismentBannerController = nullptr;
    BaseEventsSender* _baseEventsSender = nullptr;
    UserData::User* _user = nullptr;
    Handle<BaseSceneUIController> _sceneUIController;
};

class MenuMainInstaller : public SceneInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    // Required, because InstallBindings dereferences it.
    Handle<MenuMainController> _menuMainController;
};

class MenuMainStartButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void ButtonAction() override { _menuMainController->StartButtonClick(); }

    MenuMainController* _menuMainController = nullptr;
    // May be left unset; the button then works without a pulse.
    Handle<Transform> _animatedObject;
    // Seconds for half a pulse, either growing or shrinking.
    float _timeAnimation = 0.5f;
};

} // namespace wisp
