#pragma once

#include "engine/base/Enum.h"
#include "framework/scenes/bases/AbstractSceneController.h"

namespace wisp {

WISP_ENUM(GameState, Init = 1, Gameplay, Loose, Win);

/// A scene that is played and then lost or won. Its state only moves forward, except that a lost game
/// cannot be won and can be played again.
class AbstractGameplaySceneController : public AbstractSceneController {
public:
    /// After the state's hook has run.
    Event<GameState> OnGameStateChange;
    Event<bool> OnPauseStateChange;

    /// A change that is not allowed does nothing.
    virtual void ChangeGameState(GameState gameState);
    virtual void ChangePauseState(bool pauseState);

    /// None of the named states before the first frame.
    GameState CurrentGameState() const { return _currentGameState; }
    bool PauseState() const { return _pauseState; }

protected:
    void OnFirstFrame() override;

    virtual void Init() {}
    virtual void Loose() {}
    virtual void Gameplay() {}
    virtual void Win() {}

private:
    void Enter(GameState gameState);
    void WinByDebugAction();

    GameState _currentGameState{};
    bool _pauseState = false;
};

} // namespace wisp
