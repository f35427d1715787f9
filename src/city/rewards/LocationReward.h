#pragma once

#include "city/hero/ILocationCharacterTarget.h"
#include "framework/ids/LocationRewardId.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class BaseLocationRewardAnim;
class Camera;
class RewardsController;

/// A decoration in a street: hidden until it is owned, and then something for the hero to play with.
class LocationReward : public AbstractButton, public ILocationCharacterTarget {
public:
    void Describe(Fields& fields) override;

    LocationRewardId RewardId() const { return _rewardId; }
    BaseLocationRewardAnim& Anim() const { return *_anim; }
    /// Brings it into view, and answers how many seconds that takes.
    float AppearingAnim();

    int Priority() const override { return 1; }
    bool IsActive() const override;
    bool InCamera() const override;
    Transform& MoveTarget() const override { return GetTransform(); }
    float Offset() const override { return _characterMoveOffset; }
    void LaunchEvent(LocationEventLauchType) override { PickEvent(); }

private:
    void OnFirstFrame() override;
    void ButtonAction() override;

    void PickEvent();
    void MakeHeroHappy();

    RewardsController* _rewardsController = nullptr;
    Camera* _mainCamera = nullptr;
    LocationRewardId _rewardId = LocationRewardId::none;
    Handle<BaseLocationRewardAnim> _anim;
    float _characterMoveOffset = DefaultOffset;
};

} // namespace wisp
