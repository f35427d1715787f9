#pragma once

#include "city/rewards/animations/BaseLocationRewardAnim.h"

namespace wisp {

class Animator;
class ParticleSystem;

/// Something that spouts water, for as long as its splashing is heard.
class LocationRewardHydrant : public BaseLocationRewardAnim {
public:
    void Describe(Fields& fields) override;

    void ClickAnim(Callback<> happy) override;
    float AppearingAnim(Callback<> happy) override;

private:
    Handle<Object> _hydrantSprite;
    Handle<ParticleSystem> _waterParticleSystem;
    /// If there is one, it gets the trigger "click".
    Handle<Animator> _animator;
    float _timeAppearing = 1;
};

} // namespace wisp
