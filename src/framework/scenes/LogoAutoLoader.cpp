/*
 * Starts the logo windows on the first frame and asks for the main menu, behind the load screen,
 * when they end.
 */
#include "framework/scenes/LogoAutoLoader.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ILogoController.h"
#include "framework/scenes/LevelChanger.h"

namespace wisp {

WISP_COMPONENT(LogoAutoLoader);

void LogoAutoLoader::Describe(Fields& fields) {
    fields.Required("logoController", _logoController).Injected(_levelChanger);
}

void LogoAutoLoader::OnFirstFrame() {
    // Subscribed before the cycle starts, so that an end raised inside that call is heard too.
    _logoController->OnEnd.Subscribe(this, &LogoAutoLoader::OnLogoEnd);
    _logoController->StartLogoCycle();
}

void LogoAutoLoader::OnLogoEnd() {
    _logoController->OnEnd.Unsubscribe(this);
    _levelChanger->StartLoadLevel(LevelId::MenuMain, true);
}

} // namespace wisp
