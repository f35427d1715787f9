#pragma once

#include "city/rewards/animations/BaseLocationRewardAnim.h"

namespace wisp {

class SpriteRenderer;

/// A hive that rocks, and sends out its bees when it is shaken.
class LocationRewardBeehive : public BaseLocationRewardAnim {
public:
    void Describe(Fields& fields) override;

    void IdleAnim() override;
    void ClickAnim(Callback<> happy) override;
    float AppearingAnim(Callback<> happy) override;

private:
    void OnFirstFrame() override;

    Routine Rock();
    Routine Swarm(Callback<> happy);
    Routine Wobble(Callback<> happy);
    Routine Fly(Handle<SpriteRenderer> bee);
    void Buzz(Transform& bee);

    /// Each flies to the origin of its own parent.
    std::vector<Handle<SpriteRenderer>> _bees;
    Handle<Transform> _beeHideWp;
    Handle<Transform> _beehive;
    float _timeAppearing = 1;
    Handle<Collider> _collider;
    Task _rocking;
};

} // namespace wisp
