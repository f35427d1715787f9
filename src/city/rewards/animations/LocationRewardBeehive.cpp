/*
 * Rocks a beehive while idle and, when clicked, shakes it while its bees fly out, buzz and return.
 * Swarm starts the wobble and one flight per bee side by side, waits for the outing and then
 * resumes the rocking. Arrival needs no idle call of its own: GrowIn ends in ClickAnim, whose
 * swarm ends in IdleAnim.
 */
#include "city/rewards/animations/LocationRewardBeehive.h"

#include "audio/SoundManager.h"
#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

#include <numbers>

namespace wisp {
namespace {

struct Swing {
    float degrees;
    float seconds;
};

constexpr Swing Rocking{3, 0.5f};
constexpr Swing Wobbling[] = {{-15, 0.25f}, {20, 0.5f}, {-10, 0.3f}, {0, 0.2f}};

constexpr float FadeSeconds = 0.2f;
constexpr float LongestHesitation = 0.2f;
constexpr float FlySeconds = 0.5f;
constexpr float BuzzSeconds = 1.5f;
// 0.5 + 1.5 + 0.5 = 2.5 seconds; the random hesitation is not counted.
constexpr float OutingSeconds = FlySeconds + BuzzSeconds + FlySeconds;
constexpr float BuzzRadius = 0.05f;
constexpr float BuzzStepSeconds = 0.1f;

} // namespace

using SpriteRendererExtensions::SetAlpha;

WISP_COMPONENT(LocationRewardBeehive);

void LocationRewardBeehive::Describe(Fields& fields) {
    BaseLocationRewardAnim::Describe(fields);
    fields.Required("bees", _bees)
        .Required("beeHideWp", _beeHideWp)
        .Required("beehive", _beehive)
        .Authored("timeAppearing", _timeAppearing)
        .Required("collider", _collider);
}

void LocationRewardBeehive::OnFirstFrame() {
    for (SpriteRenderer* bee : _bees) {
        bee->GetTransform().SetPlanePosition(_beeHideWp->Position());
        bee->SetAlpha(0);
    }
}

void LocationRewardBeehive::IdleAnim() {
    ShowRoot();
    // Prevents a second loop from turning the hive at the same time.
    if (!_rocking)
        _rocking = Start(Rock());
}

float LocationRewardBeehive::AppearingAnim(Callback<> happy) {
    return GrowIn(*_beehive, _timeAppearing, std::move(happy));
}

void LocationRewardBeehive::ClickAnim(Callback<> happy) {
    Perform(*_collider, Swarm(std::move(happy)));
}

Routine LocationRewardBeehive::Rock() {
    for (float degrees = -Rocking.degrees;; degrees = -degrees)
        co_await RotateTo(*_beehive, degrees, Rocking.seconds).Ease(Ease::InOutSine);
}

Routine LocationRewardBeehive::Swarm(Callback<> happy) {
    Start(Wobble(happy));
    for (SpriteRenderer* bee : _bees)
        Start(Fly(bee));
    // The wobble takes 0.25 + 0.5 + 0.3 + 0.2 = 1.25 seconds, so it is over before the rocking
    // starts again.
    co_await Seconds(OutingSeconds);
    IdleAnim();
}

Routine LocationRewardBeehive::Wobble(Callback<> happy) {
    // Both calls are needed: Stop ends the loop, and KillTweens ends the turn already under way,
    // which would otherwise compete with the wobble.
    _rocking.Stop();
    _beehive->KillTweens();
    _soundManager->PlaySfx("s_rewardItems_bee");
    for (const Swing& swing : Wobbling)
        co_await RotateTo(*_beehive, swing.degrees, swing.seconds).Ease(Ease::InOutSine);
    happy();
}

Routine LocationRewardBeehive::Fly(Handle<SpriteRenderer> bee) {
    Transform& body = bee->GetTransform();
    SetAlpha(bee, 1, FadeSeconds);
    // The target is the origin of the bee's parent, around which Buzz then moves it. Random delays
    // keep the bees from flying in step.
    MoveLocalTo(body, {}, FlySeconds).Delay(Rng().Range(0.0f, LongestHesitation));
    co_await Seconds(FlySeconds);

    Buzz(body);
    co_await Seconds(BuzzSeconds);

    // Buzz restarts itself after each step, and this is what breaks the chain.
    body.KillTweens();
    // The hiding place is a world position, while MoveLocalTo expects one relative to the parent.
    const Vec2 door = body.Parent()->WorldToLocal(_beeHideWp->Position());
    MoveLocalTo(body, {door, 0}, FlySeconds).Delay(Rng().Range(0.0f, LongestHesitation));
    // After the longest possible delay every bee has set off, so none fades before leaving. The
    // fade runs from 2.2 to 2.4 seconds, ahead of the earliest arrival at 2.5.
    co_await Seconds(LongestHesitation);
    SetAlpha(bee, 0, FadeSeconds);
}

void LocationRewardBeehive::Buzz(Transform& bee) {
    const float angle = Rng().Range(0.0f, 2 * std::numbers::pi_v<float>);
    // A random direction and distance, at most 0.05 from the parent's origin. At 0.1 seconds a
    // step, a bee makes about 15 such moves per outing.
    const Vec2 point = Vec2(std::cos(angle), std::sin(angle)) * (Rng().Value() * BuzzRadius);
    MoveLocalTo(bee, {point, 0}, BuzzStepSeconds).Ease(Ease::Linear).OnComplete([this, &bee] { Buzz(bee); });
}

} // namespace wisp
