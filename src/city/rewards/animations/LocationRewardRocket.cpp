/*
 * Launches a rocket on a tap, and then lets it grow again on its pad. Launch starts the flight and
 * the flame without waiting for them and keeps step by timed waits, so its waits have to add up to
 * the flight. It ends in IdleAnim, which brings back the smoke that it stopped at the start.
 */
#include "city/rewards/animations/LocationRewardRocket.h"

#include "audio/SoundManager.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Collider.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {
namespace {

constexpr float FlightHeight = 15;
constexpr float FlightSeconds = 3;
constexpr float IgnitionSeconds = 1;
constexpr float AbsenceSeconds = 1;
constexpr float RegrowSeconds = 0.5f;

} // namespace

using SpriteRendererExtensions::SetAlpha;

WISP_COMPONENT(LocationRewardRocket);

void LocationRewardRocket::Describe(Fields& fields) {
    BaseLocationRewardAnim::Describe(fields);
    fields.Required("rocket", _rocket)
        .Authored("flame", _flame)
        .Required("smokeIdle", _smokeIdle)
        .Required("smokeRocket", _smokeRocket)
        .Required("rocketBase", _rocketBase)
        .Authored("timeAppearing", _timeAppearing)
        .Required("collider", _collider);
}

float LocationRewardRocket::AppearingAnim(Callback<> happy) {
    return GrowIn(*_rocketBase, _timeAppearing, std::move(happy));
}

void LocationRewardRocket::IdleAnim() {
    ShowRoot();
    _smokeIdle->Play();
}

void LocationRewardRocket::ClickAnim(Callback<> happy) {
    Perform(*_collider, Launch(std::move(happy)));
}

Routine LocationRewardRocket::Launch(Callback<> happy) {
    _smokeIdle->Stop();
    _soundManager->PlaySfx("s_rewardItems_rocket");
    // InQuint keeps the rocket almost still at first: after 1 of 3 seconds it has risen 15 / 243,
    // about 0.06. The launch smoke therefore starts while it is still on the pad.
    MoveLocalYTo(*_rocket, FlightHeight, FlightSeconds).Ease(Ease::InQuint);
    SetAlpha(_flame, 1, IgnitionSeconds);
    co_await Seconds(IgnitionSeconds);

    _smokeRocket->Play();
    // The rest of the flight, 3 - 1 = 2 seconds, after which the cheer follows.
    co_await Seconds(FlightSeconds - IgnitionSeconds);
    _smokeRocket->Stop();
    happy();
    co_await Seconds(AbsenceSeconds);

    // Put out before the rocket is back, or the new one would grow with its flame lit.
    SetAlpha(_flame, 0);
    _rocket->SetLocalPosition({});
    // Full width but no height, so that it rises out of the pad.
    _rocket->SetLocalScale({1, 0});
    co_await ScaleTo(*_rocket, 1, RegrowSeconds);
    IdleAnim();
}

} // namespace wisp
