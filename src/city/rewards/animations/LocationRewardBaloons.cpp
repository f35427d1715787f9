/*
 * Fades the decoration's parts in on arrival and answers taps with an animator trigger, a sound
 * and a cheering hero.
 */
#include "city/rewards/animations/LocationRewardBaloons.h"

#include "audio/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(LocationRewardBaloons);

void LocationRewardBaloons::Describe(Fields& fields) {
    BaseLocationRewardAnim::Describe(fields);
    fields.Required("baloonsSprites", _baloonsSprites)
        .Required("animator", _animator)
        .Authored("clickAnimTrigger", _clickAnimTrigger)
        .Authored("timeAppearing", _timeAppearing)
        .Authored("timeOutclick", _timeOutclick);
}

float LocationRewardBaloons::AppearingAnim(Callback<> happy) {
    happy();
    // The root must be active first, because the sprite search in FadeIn does not ask for inactive
    // objects.
    ShowRoot();
    _soundManager->PlaySfx("s_rewardItems_baloons_appear");
    for (Object* part : _baloonsSprites)
        FadeIn(*part, _timeAppearing);
    return _timeAppearing;
}

void LocationRewardBaloons::ClickAnim(Callback<> happy) {
    // Tests and closes the gate in one step. With the default of 2 seconds, a tap 1 second after
    // an accepted one is ignored.
    if (!std::exchange(_isCanClick, false))
        return;
    _animator->SetTrigger(_clickAnimTrigger);
    _soundManager->PlaySfx("s_rewardItems_baloons_tap");
    happy();
    After(_timeOutclick, [this] { _isCanClick = true; });
}

} // namespace wisp
