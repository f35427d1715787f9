#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Camera;
class GameplayBlocker;
class GameplayCharacterController;
class GameplayController;
class GameplayGuide;
class GameplayPanel;
class StandartGameplayVoicesController;
class TrashBasket;

/// Binds the parts of the repair scene, for each other and for the events, tools and parts created in it.
class GameplayInstaller : public SceneInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Handle<GameplayController> _gameplayController;
    Handle<TrashBasket> _trashBasket;
    Handle<GameplayPanel> _gameplayPanel;
    Handle<Camera> _worldCamera;
    Handle<GameplayBlocker> _gameplayBlocker;
    Handle<StandartGameplayVoicesController> _voicesController;
    Handle<GameplayGuide> _gameplayGuide;
    Handle<GameplayCharacterController> _characterController;
};

} // namespace wisp
