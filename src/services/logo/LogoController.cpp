#include "services/logo/LogoController.h"

#include "engine/core/Core.h"
#include "framework/scenes/LevelChanger.h"
#include "services/logo/AbstractLogoWindow.h"

#include <algorithm>

namespace wisp {

WISP_COMPONENT(LogoController);
WISP_COMPONENT(LogoCompleteLoader);

void LogoController::Describe(Fields& fields) {
    fields.Required("windows", _windows);
}

void LogoController::ShowNextWindow() {
    const auto isDue = [](const auto& window) { return window->NeedToShow() && !window->WasShowed(); };
    const auto next = std::ranges::find_if(_windows, isDue);
    if (next == _windows.end())
        return CompleteLogo();
    _currentWindow = *next;
    _currentWindow->OnEnd.Subscribe(this, &LogoController::OnWindowEnd);
    _currentWindow->Show(std::none_of(next + 1, _windows.end(), isDue));
}

void LogoController::OnWindowEnd() {
    _currentWindow->OnEnd.Unsubscribe(this);
    ShowNextWindow();
}

void LogoCompleteLoader::Describe(Fields& fields) {
    fields.Required("logoController", _logoController)
        .Authored("nextLevel", _nextLevel)
        .Authored("withLoadScreen", _withLoadScreen)
        .Injected(_levelChanger);
}

void LogoCompleteLoader::OnCreate() {
    _logoController->OnEnd.Subscribe(this, &LogoCompleteLoader::Load);
    _logoController->StartLogoCycle();
}

void LogoCompleteLoader::Load() {
    _logoController->OnEnd.Unsubscribe(this);
    _levelChanger->StartLoadLevel(_nextLevel, _withLoadScreen);
}

} // namespace wisp
