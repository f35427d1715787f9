#pragma once

#include "engine/core/Component.h"
#include "framework/ids/LocationRewardId.h"

namespace wisp {

class RewardsController;

/// Shows its object only to a child who owns that decoration of the street.
class GameplayRewardSwitcher : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;

    RewardsController* _rewardsController = nullptr;
    LocationRewardId _locationRewardId = LocationRewardId::none;
};

} // namespace wisp
