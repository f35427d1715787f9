/*
 * Publishes eight objects of the repair scene in the container, so that other code can have them
 * injected by type. Describe ties each handle to a named field that must be filled, and
 * InstallBindings then binds the objects behind those handles.
 */
#include "repair/scene/GameplayInstaller.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "repair/guide/GameplayGuide.h"
#include "repair/guide/StandartGameplayVoicesController.h"
#include "repair/panel/GameplayPanel.h"
#include "repair/panel/TrashBasket.h"
#include "repair/scene/GameplayBlocker.h"
#include "repair/scene/GameplayCharacterController.h"
#include "repair/scene/GameplayController.h"

namespace wisp {

WISP_COMPONENT(GameplayInstaller);

void GameplayInstaller::Describe(Fields& fields) {
    fields.Required("gameplayController", _gameplayController).Required("trashBasket", _trashBasket);
    fields.Required("gameplayPanel", _gameplayPanel).Required("worldCamera", _worldCamera);
    fields.Required("gameplayBlocker", _gameplayBlocker).Required("voicesController", _voicesController);
    fields.Required("gameplayGuide", _gameplayGuide).Required("characterController", _characterController);
}

void GameplayInstaller::InstallBindings(Container& container) {
    // The handles are dereferenced unchecked, so they must be filled before this runs. Binding
    // instances means that nothing is created here: a further scene object needs a handle, an
    // entry in Describe and a line below.
    container.BindInstance(*_gameplayController);
    container.BindInstance(*_trashBasket);
    container.BindInstance(*_gameplayPanel);
    container.BindInstance(*_worldCamera);
    container.BindInstance(*_gameplayBlocker);
    container.BindInstance(*_voicesController);
    container.BindInstance(*_gameplayGuide);
    container.BindInstance(*_characterController);
}

} // namespace wisp
