/*
 * Reports the menu screen on arrival and leaves it for a chosen location. Arriving and leaving
 * both clear the location the player came from. The installer binds the scene's own controller, so
 * that other objects can have it injected.
 */
#include "city/menu/MenuChooseController.h"

#include "audio/SoundManager.h"
#include "city/menu/MenuChooseScroll.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"
#include "framework/scenes/LevelChanger.h"
#include "services/analytics/BaseEventsSender.h"

namespace wisp {

WISP_COMPONENT(MenuChooseController);
WISP_COMPONENT(MenuChooseInstaller);

void MenuChooseController::Describe(Fields& fields) {
    fields.Required("scrollableArea", _scrollableArea)
        .Injected(_levelChanger)
        .Injected(_sessionService)
        .Injected(_baseEventsSender)
        .Injected(_soundManager);
}

void MenuChooseController::OnFirstFrame() {
    _sessionService->SetLocationFromLocation(LocationId::None);
    _baseEventsSender->FunnelsEventsGroup().StartScreen(LevelId::MenuChoose);
}

// The session gets its location and a cleared event before the load starts, so the next level can
// rely on them. Music stops first, and other sound groups are not touched here.
void MenuChooseController::SelectLocation(LocationId locationId) {
    _soundManager->StopSoundGroup(SoundGroup::Music);
    _sessionService->SetLocation(locationId);
    _sessionService->SetLocationFromLocation(LocationId::None);
    _sessionService->SetEvent(EventId::none);
    _levelChanger->StartLoadLevel(LevelId::Locations, true);
}

void MenuChooseInstaller::Describe(Fields& fields) {
    fields.Required("menuChooseController", _menuChooseController);
}

void MenuChooseInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_menuChooseController);
}

} // namespace wisp
