/*
 * Fades in a base rainbow while a second one pulses, and on a tap plays particles for a few
 * seconds with a cheer along the way. Appearing has no animation of its own: it starts the idle
 * state and then the tap reaction.
 */
#include "city/rewards/animations/LocationRewardRainbow.h"

#include "audio/SoundManager.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float ShimmerSeconds = 3;
constexpr float SecondsBeforeCheer = 1;
constexpr float SecondsAfterCheer = 2;

} // namespace

using SpriteRendererExtensions::SetAlpha;

WISP_COMPONENT(LocationRewardRainbow);

void LocationRewardRainbow::Describe(Fields& fields) {
    BaseLocationRewardAnim::Describe(fields);
    fields.Required("baseRainbow", _baseRainbow)
        .Required("alphaRainbow", _alphaRainbow)
        .Required("rainbowParticles", _rainbowParticles)
        .Required("collider", _collider);
}

float LocationRewardRainbow::AppearingAnim(Callback<> happy) {
    IdleAnim();
    ClickAnim(std::move(happy));
    // Covers the fade of the base only. The sparkles go on longer, and the cheer comes a second
    // after they start.
    return FadeSeconds;
}

void LocationRewardRainbow::IdleAnim() {
    ShowRoot();
    // The loop swings between the alpha it starts from and 1, so it has to start from 0 for the
    // full range.
    _alphaRainbow->SetAlpha(0);
    FadeIn(*_baseRainbow, FadeSeconds);
    SetAlpha(_alphaRainbow, 1, ShimmerSeconds).Loops(Tween::Forever, LoopType::Yoyo);
}

void LocationRewardRainbow::ClickAnim(Callback<> happy) {
    Perform(*_collider, Sparkle(std::move(happy)));
}

// Plays the particles for 3 seconds in all, 1 before the cheer and 2 after it.
Routine LocationRewardRainbow::Sparkle(Callback<> happy) {
    _rainbowParticles->Play();
    co_await Seconds(SecondsBeforeCheer);
    happy();
    _soundManager->PlaySfx("s_rewardItems_friendshipTree");
    co_await Seconds(SecondsAfterCheer);
    _rainbowParticles->Stop();
}

} // namespace wisp
