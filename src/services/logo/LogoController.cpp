/*
 * Walks the logo windows and then loads the next scene. Each window's end event leads to a new
 * search for the first window still due, and when there is none the controller's own end event
 * makes the loader change level.
 */
#include "services/logo/LogoController.h"

#include "engine/core/Core.h"
#include "engine/graphics/RenderSystem.h"
#include "framework/scenes/LevelChanger.h"
#include "services/logo/AbstractLogoWindow.h"

#include <algorithm>

namespace wisp {

WISP_COMPONENT(LogoController);
WISP_COMPONENT(LogoCompleteLoader);

void LogoController::Describe(Fields& fields) {
    fields.Required("windows", _windows).Injected(_renderSystem);
}

void LogoController::ShowNextWindow() {
    // Judged afresh at every step, since what one window stores can settle whether a later one is
    // needed.
    const auto isDue = [](const auto& window) { return window->NeedToShow() && !window->WasShowed(); };
    const auto next = std::ranges::find_if(_windows, isDue);
    if (next == _windows.end())
        return CompleteLogo();
    _currentWindow = *next;
    // Subscribed before Show, so that an end raised from within it would not be missed.
    _currentWindow->OnEnd.Subscribe(this, &LogoController::OnWindowEnd);
    // Decides whether the window is the last, which keeps its root in sight after its end. Of
    // three windows with only the first two due, the second is shown as the last.
    const auto after = std::find_if(next + 1, _windows.end(), isDue);
    _currentWindow->Show(after == _windows.end());
    // Its pictures would otherwise all arrive in the frame that first shows it.
    if (after != _windows.end())
        _renderSystem->ShowSoon((*after)->Root());
}

void LogoController::OnWindowEnd() {
    // Has to come before ShowNextWindow, which puts another window into _currentWindow.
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
    // Subscribed before the start, because with no window due the cycle ends inside
    // StartLogoCycle.
    _logoController->OnEnd.Subscribe(this, &LogoCompleteLoader::Load);
    _logoController->StartLogoCycle();
}

void LogoCompleteLoader::Load() {
    _logoController->OnEnd.Unsubscribe(this);
    _levelChanger->StartLoadLevel(_nextLevel, _withLoadScreen);
}

} // namespace wisp
