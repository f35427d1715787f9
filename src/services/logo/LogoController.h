#pragma once

#include "engine/core/Component.h"
#include "framework/ids/LevelId.h"
#include "framework/neighbours/ILogoController.h"

namespace wisp {

class AbstractLogoWindow;
class LevelChanger;
class RenderSystem;

/// Shows each of its windows that needs to show, once and in the order listed.
class LogoController : public Component, public ILogoController {
public:
    void Describe(Fields& fields) override;

    void StartLogoCycle() override { ShowNextWindow(); }
    void ShowNextWindow();
    void CompleteLogo() { OnEnd(); }

private:
    void OnWindowEnd();

    RenderSystem* _renderSystem = nullptr;
    std::vector<Handle<AbstractLogoWindow>> _windows;
    Handle<AbstractLogoWindow> _currentWindow;
};

/// Runs the logo scene's windows and then leaves for a scene of the author's choice.
class LogoCompleteLoader : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Load();

    LevelChanger* _levelChanger = nullptr;
    Handle<LogoController> _logoController;
    LevelId _nextLevel = LevelId::MenuMain;
    bool _withLoadScreen = true;
};

} // namespace wisp
