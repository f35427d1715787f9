#pragma once

#include "city/rewards/animations/BaseLocationRewardAnim.h"

namespace wisp {

class ParticleSystem;

/// A tree that opens one great flower for the hero.
class LocationRewardFriendshipTree : public BaseLocationRewardAnim {
public:
    void Describe(Fields& fields) override;

    void ClickAnim(Callback<> happy) override;
    float AppearingAnim(Callback<> happy) override;

private:
    Routine Blossom(Callback<> happy);

    Handle<Transform> _tree;
    Handle<Transform> _flower;
    Handle<ParticleSystem> _stars;
    Handle<Collider> _collider;
    std::vector<Handle<ParticleSystem>> _leafParticles;
};

} // namespace wisp
