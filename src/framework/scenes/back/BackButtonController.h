#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"

namespace wisp {

class IBackButtonListiner;
class IVelmoraScreens;
class Input;
class LevelChanger;
class PopupManager;
class UIItem;

/// Gives each press of the back key to exactly one taker, the frontmost.
class BackButtonController : public Service, public IInitializable, public ITickable {
public:
    static constexpr const char* CrosspromoAdViewId = "CrosspromoAdView";
    static constexpr const char* BackButtonId = "BackButton";
    static constexpr const char* CloseAppButtonId = "CloseAppButton";

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Tick() override;

    virtual void OnBackButtonPressed();

private:
    bool& IsSceneLoading() const;

    Input* _input = nullptr;
    LevelChanger* _levelChanger = nullptr;
    PopupManager* _popupManager = nullptr;
    IVelmoraScreens* _velmoraScreens = nullptr;
    IBackButtonListiner* _crosspromoAdView = nullptr;
};

/// Lets its scene answer the back key, with either of these buttons if it has them.
class BackButtonInstaller : public SceneInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Handle<UIItem> _backButton;
    Handle<UIItem> _closeAppButton;
};

} // namespace wisp
