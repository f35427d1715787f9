/*
 * Sways the blades back and forth without end while idle, and on a tap replaces the sway with a
 * fast whirl. Whirl ends by calling IdleAnim, which sets the sway going again.
 */
#include "city/rewards/animations/LocationRewardPowerPlant.h"

#include "audio/SoundManager.h"
#include "engine/core/Core.h"
#include "engine/input/Collider.h"

namespace wisp {
namespace {

constexpr float SwayDegrees = 75;
constexpr float SwaySeconds = 3;
// Five whole turns, against the direction in which the sway sets out. In 5 seconds that averages
// one turn a second.
constexpr float WhirlDegrees = -5 * 360;
constexpr float WhirlSeconds = 5;

} // namespace

WISP_COMPONENT(LocationRewardPowerPlant);

void LocationRewardPowerPlant::Describe(Fields& fields) {
    BaseLocationRewardAnim::Describe(fields);
    fields.Required("blades", _blades)
        .Required("powerplant", _powerplant)
        .Required("collider", _collider)
        .Authored("timeAppearing", _timeAppearing);
}

float LocationRewardPowerPlant::AppearingAnim(Callback<> happy) {
    return GrowIn(*_powerplant, _timeAppearing, std::move(happy));
}

void LocationRewardPowerPlant::IdleAnim() {
    ShowRoot();
    _collider->SetEnabled(true);
    // Yoyo plays the turn backwards every second time, so there and back takes 6 seconds.
    RotateBy(*_blades, SwayDegrees, SwaySeconds).Ease(Ease::InOutQuart).Loops(Tween::Forever, LoopType::Yoyo);
}

void LocationRewardPowerPlant::ClickAnim(Callback<> happy) {
    Perform(*_collider, Whirl(std::move(happy)));
}

Routine LocationRewardPowerPlant::Whirl(Callback<> happy) {
    happy();
    // The sway never ends by itself, and would go on turning the same blades during the whirl.
    _blades->KillTweens();
    _soundManager->PlaySfx("s_rewardItems_windmill");
    co_await RotateBy(*_blades, WhirlDegrees, WhirlSeconds);
    IdleAnim();
}

} // namespace wisp
