#pragma once

#include "repair/breakings/AbstactBreaking.h"
#include "repair/scene/GameplayState.h"

namespace wisp {

class AbstractInstrument;
class GameplayPanel;
class ISoundManager;
class IVoiceManager;
class Screen;

/// The root of an event. It draws what is broken, and then runs phases, each a set of actions that the
/// child does in any order, until three in a row have none.
class GameplayEvent : public Component {
public:
    /// Height over width.
    static constexpr float ScreenCoef4x3 = 0.75f;
    static constexpr float ScreenCoef16x9 = 0.5625f;
    static constexpr int EmptyPhasesToWin = 3;

    void Describe(Fields& fields) override;

    /// Before the state `init`, which breaks between `minCount` and `maxCount` of them.
    void SetBreakings(Breakings breakings, int minCount, int maxCount);

    void StartNextPhase();
    void CompleteAction(const AbstractAction& action);
    /// Those of the running phase that are still to be done.
    const Actions& CurrentActions() const { return _currentActions; }
    /// Any of them that this tool can do, if there is one.
    AbstractAction* GetActionForHelp(const AbstractInstrument& instrument) const;
    /// In debug mode, does the rest of the phase.
    void SkipGameStep();

private:
    void OnActivate() override;
    void OnFirstFrame() override { Scaling(); }

    void Scaling();
    void HandleState(GameplayState state);
    void BreakingsGenerate();
    void GameplayCompleted();

    GameplayController* _gameplayController = nullptr;
    GameplayPanel* _panel = nullptr;
    StandartGameplayVoicesController* _voices = nullptr;
    ISoundManager* _soundManager = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    Screen* _screen = nullptr;

    float _scale4x3 = 1;
    float _scale16x9 = 1;
    Handle<ParticleSystem> _cleanEffect;
    int _minBreakingsCount = 0;
    int _maxBreakingsCount = 0;
    Breakings _breakings;

    Actions _currentActions;
    /// Empty phases in a row.
    int _completedPhaseTmpCounter = 0;
    Task _nextPhase;
};

} // namespace wisp
