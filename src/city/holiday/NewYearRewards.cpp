/*
 * Drives how the tree's ornaments enter and how they react to a tap. Both the end of the entrance
 * and a tap lead to PlayAnimation, which plays the subclass's sound and then calls its Move. Move
 * wobbles the ornament, sets an animator trigger or quickens the garland's blinking, depending on
 * the class.
 */
#include "city/holiday/NewYearRewards.h"

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {

WISP_COMPONENT(ButtonRewardRedSphere);
WISP_COMPONENT(ButtonRewardYellowSphere);
WISP_COMPONENT(ButtonRevardStarTip);
WISP_COMPONENT(ButtonRewardBells);
WISP_COMPONENT(ButtonRewardLittleSnowman);
WISP_COMPONENT(ButtonRewardSnowman);
WISP_COMPONENT(ButtonRewardCircle);
WISP_COMPONENT(ButtonRewardGarland);

void BaseNewYearReward::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("rewardId", _rewardId).Required("spawnParticle", _spawnParticle);
}

bool BaseNewYearReward::IsActive() const {
    return GetObject().IsActive();
}

void BaseNewYearReward::PlayAnimation() {
    _soundManager->PlaySfx(SfxKey());
    Move();
}

void BaseNewYearReward::Spawn() {
    GetTransform().SetLocalScale(0);
    // OutBack overshoots full size and settles back to it. The sound and move wait for that, so
    // the wobble never overlaps the growth.
    ScaleTo(1, GrowSeconds()).Ease(Ease::OutBack).OnComplete([this] { PlayAnimation(); });
}

void BaseNewYearReward::ShowParticle() {
    constexpr float SparkleSeconds = 3.5f;
    _spawnParticle->Play();
    After(SparkleSeconds, [this] { _spawnParticle->Stop(); });
}

void BaseNewYearReward::Move() {
    constexpr float Angle = 7;
    constexpr float HalfSwingSeconds = 0.2f;
    constexpr int Swings = 3;
    // One swing takes 0.2 + 0.4 + 0.2 = 0.8 s, so three last 2.4 s. The middle leg covers twice
    // the angle and gets twice the time. Each swing ends at 0, where the next begins.
    _wobble.Start(NewSequence()
                      .Append(RotateLocalTo(GetTransform(), -Angle, HalfSwingSeconds))
                      .Append(RotateLocalTo(GetTransform(), Angle, 2 * HalfSwingSeconds))
                      .Append(RotateLocalTo(GetTransform(), 0, HalfSwingSeconds))
                      .Loops(Swings));
}

void AnimatedNewYearReward::Describe(Fields& fields) {
    BaseNewYearReward::Describe(fields);
    fields.Required("animator", _animator);
}

void AnimatedNewYearReward::Move() {
    _animator->SetTrigger("Active");
}

void ButtonRewardCircle::Describe(Fields& fields) {
    AnimatedNewYearReward::Describe(fields);
    fields.Required("stars", _stars);
}

void ButtonRewardCircle::Move() {
    AnimatedNewYearReward::Move();
    _stars->Play();
}

void ButtonRewardGarland::Describe(Fields& fields) {
    BaseNewYearReward::Describe(fields);
    fields.Required("sprite", _sprite).Required("spritesAlpha", _spritesAlpha).Authored("delay", _delay);
}

void ButtonRewardGarland::Spawn() {
    constexpr float FadeSeconds = 1;
    constexpr float ChimeDelay = 1.1f;
    for (const Handle<Renderer>& sprite : _spritesAlpha) {
        sprite->SetAlpha(0);
        SpriteRendererExtensions::SetAlpha(sprite, 1, FadeSeconds);
    }
    // The chime comes at 1.1 s, just after the 1 s fade has ended.
    After(ChimeDelay, [this] { PlayAnimation(); });
}

void ButtonRewardGarland::Move() {
    constexpr float QuickDelay = 0.15f;
    constexpr float QuickSeconds = 2;
    _delay = QuickDelay;
    // Without this stop, taps at 0 s and 1.5 s would let the first timer restore the calm pace at
    // 2 s instead of 3.5 s.
    _calmDown.Stop();
    _calmDown = After(QuickSeconds, [this] { _delay = CalmDelay; });
}

void ButtonRewardGarland::OnActivate() {
    BaseNewYearReward::OnActivate();
    Start(Blink());
}

Routine ButtonRewardGarland::Blink() {
    for (;;) {
        // Each object flips its own state, so lights authored in opposite states alternate. A new
        // _delay counts from the next wait; the one under way runs out first.
        for (const Handle<Object>& lights : _sprite)
            lights->SetActive(!lights->IsActiveSelf());
        co_await Seconds(_delay);
    }
}

} // namespace wisp
