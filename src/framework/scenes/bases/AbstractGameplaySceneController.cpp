/*
 * Drives a scene through its game states. The first frame enters Init and then Gameplay, and later
 * changes go through ChangeGameState, which drops those that IsAllowed refuses.
 */
#include "framework/scenes/bases/AbstractGameplaySceneController.h"

#include "framework/neighbours/IDebugPanel.h"

namespace wisp {
namespace {

constexpr const char* WinActionName = "Win";

// The order of the enum decides: Gameplay (2) to Win (4) passes, Gameplay to itself does not.
// Loose (3) is the exception, which leads only back to Gameplay.
bool IsAllowed(GameState from, GameState to) {
    return from == GameState::Loose ? to == GameState::Gameplay : to > from;
}

} // namespace

void AbstractGameplaySceneController::OnFirstFrame() {
    ChangeGameState(GameState::Init);
    ChangeGameState(GameState::Gameplay);
}

void AbstractGameplaySceneController::ChangeGameState(GameState gameState) {
    if (!IsAllowed(_currentGameState, gameState))
        return;
    // Stored before the hook runs, so a change made inside the hook is checked against the new
    // state.
    _currentGameState = gameState;
    Enter(gameState);
    OnGameStateChange(gameState);
}

void AbstractGameplaySceneController::ChangePauseState(bool pauseState) {
    _pauseState = pauseState;
    OnPauseStateChange(pauseState);
}

void AbstractGameplaySceneController::Enter(GameState gameState) {
    switch (gameState) {
    case GameState::Init:
        _debugPanel->GameActions().Register(this, WinActionName,
                                            {this, &AbstractGameplaySceneController::WinByDebugAction});
        return Init();
    case GameState::Gameplay:
        return Gameplay();
    case GameState::Loose:
        return Loose();
    case GameState::Win:
        _debugPanel->GameActions().Unregister(this, WinActionName);
        return Win();
    }
}

void AbstractGameplaySceneController::WinByDebugAction() {
    // Only Win lies beyond Loose. In Loose the panel still closes, but ChangeGameState refuses the
    // win.
    if (_currentGameState > GameState::Loose)
        return;
    _debugPanel->SetState(false);
    ChangeGameState(GameState::Win);
}

} // namespace wisp
