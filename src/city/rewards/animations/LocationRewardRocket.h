#pragma once

#include "city/rewards/animations/BaseLocationRewardAnim.h"

namespace wisp {

class ParticleSystem;
class Renderer;

/// A rocket that takes off for the hero, after which a new one grows on its pad.
class LocationRewardRocket : public BaseLocationRewardAnim {
public:
    void Describe(Fields& fields) override;

    void IdleAnim() override;
    void ClickAnim(Callback<> happy) override;
    float AppearingAnim(Callback<> happy) override;

private:
    Routine Launch(Callback<> happy);

    /// It rests at the origin of its parent.
    Handle<Transform> _rocket;
    /// If there is one, it shows during the flight.
    Handle<Renderer> _flame;
    Handle<ParticleSystem> _smokeIdle;
    Handle<ParticleSystem> _smokeRocket;
    Handle<Transform> _rocketBase;
    float _timeAppearing = 1;
    Handle<Collider> _collider;
};

} // namespace wisp
