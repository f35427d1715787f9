/*
 * Declares a decoration configured by trigger names, sounds and durations, whose defaults hold
 * unless the scene overrides them.
 */
#pragma once

#include "city/rewards/animations/BaseLocationRewardAnim.h"

namespace wisp {

class Animator;

/// A decoration whose motions are all in its animator.
class LocationRewardAnimator : public BaseLocationRewardAnim {
public:
    void Describe(Fields& fields) override;

    void ClickAnim(Callback<> happy) override;
    float AppearingAnim(Callback<> happy) override;

private:
    Routine Play(Callback<> happy);
    void Trigger(const std::string& trigger, const std::string& sound);

    Handle<Animator> _rewardAnimator;
    std::string _showTrigger = "show";
    // Left empty, the arrival is silent.
    std::string _showSound;
    float _showTime = 0.5f;
    std::string _animationTrigger = "click";
    std::string _animationSound;
    float _animationTime = 3;
    // True from the start of a click motion until its time is up; clicks in between are ignored.
    bool _clickAnimInProgress = false;
};

} // namespace wisp
