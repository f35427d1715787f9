#pragma once

#include "city/rewards/animations/BaseLocationRewardAnim.h"

namespace wisp {

class SpriteRenderer;

/// One flower of a bed, unseen until its parts fade in one after another.
class LocationRewardFlower : public Component {
public:
    void Describe(Fields& fields) override;

    void StartAppearing(float timeAppearing);

private:
    void OnCreate() override;

    std::vector<Handle<SpriteRenderer>> _spritePartsList;
};

/// A flower bed. It is bare whenever its street is entered, and blooms at the hero's first visit.
class LocationRewardFlowersController : public BaseLocationRewardAnim {
public:
    void Describe(Fields& fields) override;

    void ClickAnim(Callback<> happy) override;
    float AppearingAnim(Callback<> happy) override;

private:
    Routine Bloom(float delay, Callback<> happy);

    std::vector<Handle<LocationRewardFlower>> _flowers;
    float _timeAppearingFlowers = 4;
    std::vector<Handle<Object>> _baseSprites;
    float _timeAppearingBase = 1;
    /// From when it starts to bloom.
    bool _isFlowerAppeared = false;
};

} // namespace wisp
