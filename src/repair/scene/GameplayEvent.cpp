/*
 * Answers the controller's states: `init` draws the breakings, `started` begins the first phase
 * and `completed` plays the celebration. Each phase collects its actions from the breakings and
 * gives them to the panel; CompleteAction removes them one by one and schedules the next phase
 * when none is left. When enough phases in a row are empty, the event tells the controller that it
 * is complete.
 */
#include "repair/scene/GameplayEvent.h"

#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/graphics/Screen.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/ui/Face.h"
#include "framework/util/ListExtensions.h"
#include "repair/guide/StandartGameplayVoicesController.h"
#include "repair/panel/GameplayPanel.h"
#include "repair/scene/GameplayController.h"
#include "repair/tools/AbstractInstrument.h"

namespace wisp {
namespace {

constexpr float SecondsBetweenPhases = 1;
constexpr float CleanEffectSeconds = 3;

} // namespace

WISP_COMPONENT(GameplayEvent);

void GameplayEvent::Describe(Fields& fields) {
    fields.Injected(_gameplayController).Injected(_panel).Injected(_voices);
    fields.Injected(_soundManager).Injected(_voiceManager).Injected(_screen);
    fields.Authored("scale4x3", _scale4x3)
        .Authored("scale16x9", _scale16x9)
        .Required("cleanEffect", _cleanEffect);
}

void GameplayEvent::SetBreakings(Breakings breakings, int minCount, int maxCount) {
    _breakings = std::move(breakings);
    _minBreakingsCount = minCount;
    _maxBreakingsCount = maxCount;
}

void GameplayEvent::OnActivate() {
    Listen(_gameplayController->OnGameplayStateChanged, &GameplayEvent::HandleState);
    Listen(_screen->OnResized, &GameplayEvent::Scaling);
}

void GameplayEvent::Scaling() {
    // Gives 0 at 4:3 and 1 at 16:9. For 16:10 the height over width is 0.625, so the result is
    // 0.125 / 0.1875, about 0.67. Clamping keeps screens beyond either shape at the nearer scale.
    const float wideness = (ScreenCoef4x3 - 1 / _screen->Aspect()) / (ScreenCoef4x3 - ScreenCoef16x9);
    GetTransform().SetLocalScale(Lerp(_scale4x3, _scale16x9, Clamp01(wideness)));
}

void GameplayEvent::HandleState(GameplayState state) {
    switch (state) {
    case GameplayState::init:
        return BreakingsGenerate();
    case GameplayState::started:
        return StartNextPhase();
    case GameplayState::completed:
        return GameplayCompleted();
    }
}

void GameplayEvent::BreakingsGenerate() {
    AbstactBreaking::BreakSome(_breakings, _minBreakingsCount, _maxBreakingsCount, Rng());
}

void GameplayEvent::StartNextPhase() {
    _currentActions = AbstactBreaking::ActivateAll(_breakings);
    if (!_currentActions.empty()) {
        // Only empty phases in a row count, so a phase with actions starts the count again.
        _completedPhaseTmpCounter = 0;
        _panel->InitPhase(_currentActions);
    } else if (++_completedPhaseTmpCounter < EmptyPhasesToWin) {
        StartNextPhase();
    } else {
        _gameplayController->EventCompleted();
    }
}

void GameplayEvent::CompleteAction(const AbstractAction& action) {
    std::erase(_currentActions, &action);
    // The check of `_nextPhase` keeps a second start from being scheduled on top of one that is
    // already set.
    if (_currentActions.empty() && !_nextPhase)
        _nextPhase = After(SecondsBetweenPhases, [this] { StartNextPhase(); });
}

AbstractAction* GameplayEvent::GetActionForHelp(const AbstractInstrument& instrument) const {
    // Works on a copy, because the actions of other tools are erased from it while the phase must
    // keep them.
    Actions actions = _currentActions;
    std::erase_if(actions, [&](const AbstractAction* action) { return !action->Compare(instrument.Id()); });
    return ListExtensions::GetRandomItem(actions, Rng());
}

void GameplayEvent::SkipGameStep() {
    if (!_gameplayController->DebugMode())
        return;
    _panel->ClearPanel();
    // Each Skip must lead to CompleteAction, or the list would never empty. The next phase starts
    // only after a delay, so the loop ends with this one.
    while (!_currentActions.empty())
        _currentActions.front()->Skip();
}

void GameplayEvent::GameplayCompleted() {
    // Has to come before the praise, which would otherwise be cut off as well.
    _voiceManager->StopCurrentVoiceAndQueue();
    _voices->SayGoodAction();
    _soundManager->PlaySfx("s_CleanEffect");
    for (Face* face : GetObject().GetAllInChildren<Face>())
        face->Cheer();
    _cleanEffect->Play();
    // Three seconds, so the effect stops within the four that the controller waits before it
    // reports the win.
    After(CleanEffectSeconds, [this] { _cleanEffect->Stop(); });
}

} // namespace wisp
