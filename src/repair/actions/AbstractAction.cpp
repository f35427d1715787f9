/*
 * Runs one repair step from Activate, which reveals its sprites, to Complete, which reports it to
 * the gameplay controller's event. The base Action completes the step at once, while a subclass
 * can override it and call StartAnim, ShowDone and Complete itself. The animation and the effect
 * are optional.
 */
#include "repair/actions/AbstractAction.h"

#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "repair/animations/AbstractAnim.h"
#include "repair/guide/StandartGameplayVoicesController.h"
#include "repair/scene/GameplayController.h"
#include "repair/scene/GameplayEvent.h"

namespace wisp {
namespace {

constexpr float RevealSeconds = 0.4f;

} // namespace

AbstractAction::AbstractAction(ActionFeedback feedback) : _feedback(std::move(feedback)) {
    SkipUpdates();
}

void AbstractAction::Describe(Fields& fields) {
    fields.Injected(_gameplayController).Injected(_voices);
}

void AbstractAction::SetBrokenLook() {
    if (_feedback.anim)
        _feedback.anim->SetBrokenPose();
}

void AbstractAction::Activate() {
    _isActive = true;
    SpriteSwap{.show = _feedback.revealed, .hide = {}}.Apply(RevealSeconds);
    OnActivated();
}

void AbstractAction::Skip() {
    Action();
    StartAnim(0);
}

void AbstractAction::StartAnim(float time) {
    if (_feedback.anim)
        _feedback.anim->Anim(time);
}

void AbstractAction::Complete() {
    // Cleared first, so that OnComplete and whatever the event sets off already find the step
    // inactive.
    _isActive = false;
    OnComplete();
    _gameplayController->Event().CompleteAction(*this);
}

void AbstractAction::ShowDone(float fadeSeconds) {
    _voices->SayGoodAction();
    _feedback.sprites.Apply(fadeSeconds);
    if (_feedback.effect)
        _feedback.effect->Play();
}

} // namespace wisp
