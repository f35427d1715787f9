#pragma once

#include "city/rewards/animations/BaseLocationRewardAnim.h"

namespace wisp {

/// Blades that sway in the breeze, and whirl for the hero.
class LocationRewardPowerPlant : public BaseLocationRewardAnim {
public:
    void Describe(Fields& fields) override;

    void IdleAnim() override;
    void ClickAnim(Callback<> happy) override;
    float AppearingAnim(Callback<> happy) override;

private:
    Routine Whirl(Callback<> happy);

    Handle<Transform> _blades;
    Handle<Transform> _powerplant;
    Handle<Collider> _collider;
    float _timeAppearing = 1;
};

} // namespace wisp
