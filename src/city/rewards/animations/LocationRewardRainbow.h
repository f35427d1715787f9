/*
 * Pairs a steady rainbow with one that pulses, and adds particles on a tap. Appearing runs the
 * idle state and the tap reaction together.
 */
#pragma once

#include "city/rewards/animations/BaseLocationRewardAnim.h"

namespace wisp {

class ParticleSystem;
class SpriteRenderer;

/// A shimmering rainbow that rains sparkles for the hero.
class LocationRewardRainbow : public BaseLocationRewardAnim {
public:
    void Describe(Fields& fields) override;

    void IdleAnim() override;
    void ClickAnim(Callback<> happy) override;
    float AppearingAnim(Callback<> happy) override;

private:
    Routine Sparkle(Callback<> happy);

    Handle<Object> _baseRainbow;
    // While idle, its alpha swings between 0 and 1.
    Handle<SpriteRenderer> _alphaRainbow;
    Handle<ParticleSystem> _rainbowParticles;
    Handle<Collider> _collider;
};

} // namespace wisp
