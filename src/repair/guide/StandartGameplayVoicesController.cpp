/*
 * Answers moves with sound and speech, using a running count of good moves to choose between
 * chime, praise and a visit from the character. A good move also restarts the guide's wait for
 * help, while a wrong one leaves both the wait and the count alone.
 */
#include "repair/guide/StandartGameplayVoicesController.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"
#include "repair/guide/GameplayGuide.h"
#include "repair/scene/GameplayCharacterController.h"

namespace wisp {
namespace {

constexpr int MovesPerPraise = 3;
constexpr int MovesPerPeek = 6;

} // namespace

WISP_COMPONENT(StandartGameplayVoicesController);

void StandartGameplayVoicesController::Describe(Fields& fields) {
    fields.Injected(_guide).Injected(_character).Injected(_soundManager).Injected(_voiceManager);
    fields.Authored("goodAction", _goodAction)
        .Authored("badAction", _badAction)
        .Authored("goodTapSFX", _goodTapSFX);
}

void StandartGameplayVoicesController::OnDeactivate() {
    _voiceManager->StopCurrentVoiceAndQueue();
}

void StandartGameplayVoicesController::SayGoodAction() {
    _guide->ResetTimer();
    ++_counterGoodTap;
    if (_counterGoodTap % MovesPerPeek == 0)
        _character->ShowChar();
    // Move 3 brings praise, and move 6 praise as well as the character. Without authored praise,
    // the chime plays instead.
    if (_counterGoodTap % MovesPerPraise == 0 && !_goodAction.empty())
        SayOneOf(_goodAction, _prevGoodAction);
    else
        _soundManager->PlaySfx(_goodTapSFX);
}

void StandartGameplayVoicesController::SayBadAction() {
    if (!_badAction.empty())
        SayOneOf(_badAction, _prevBadAction);
}

void StandartGameplayVoicesController::SayOneOf(std::vector<std::string> keys, std::string& previous) {
    // The list is a copy, so the authored one stays whole. If its only key was said last, nothing
    // is left to pick and that key is repeated.
    std::erase(keys, previous);
    if (!keys.empty())
        previous = Rng().Pick(keys);
    _voiceManager->PlayRightWrongVoice(previous);
}

} // namespace wisp
