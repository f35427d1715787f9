/*
 * Plays a decoration's arrival and click motions by setting animator triggers, with optional
 * sounds. The code does not ask the animator when a motion ends, so the authored times must match
 * the clips.
 */
#include "city/rewards/animations/LocationRewardAnimator.h"

#include "audio/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(LocationRewardAnimator);

void LocationRewardAnimator::Describe(Fields& fields) {
    BaseLocationRewardAnim::Describe(fields);
    fields.Required("rewardAnimator", _rewardAnimator)
        .Authored("showTrigger", _showTrigger)
        .Authored("showSound", _showSound)
        .Authored("showTime", _showTime)
        .Authored("animationTrigger", _animationTrigger)
        .Authored("animationSound", _animationSound)
        .Authored("animationTime", _animationTime);
}

float LocationRewardAnimator::AppearingAnim(Callback<> happy) {
    // The hero cheers at once on arrival, whereas a click cheers only when its motion is over.
    happy();
    PrepareAppearing();
    Trigger(_showTrigger, _showSound);
    // The animator takes up its first pose in the next frame.
    After(0, [this] { ShowRoot(); });
    // Nothing here waits for this time; it tells the caller how long to watch.
    return _showTime;
}

void LocationRewardAnimator::ClickAnim(Callback<> happy) {
    if (!_clickAnimInProgress)
        Start(Play(std::move(happy)));
}

Routine LocationRewardAnimator::Play(Callback<> happy) {
    _clickAnimInProgress = true;
    Trigger(_animationTrigger, _animationSound);
    co_await Seconds(_animationTime);
    // Cleared before the callback, so a click that arises from it is accepted.
    _clickAnimInProgress = false;
    happy();
}

void LocationRewardAnimator::Trigger(const std::string& trigger, const std::string& sound) {
    _rewardAnimator->SetTrigger(trigger);
    if (!sound.empty())
        _soundManager->PlaySfx(sound);
}

} // namespace wisp
