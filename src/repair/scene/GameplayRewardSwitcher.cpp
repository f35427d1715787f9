/*
 * Switches its object on or off when it is activated, by asking the rewards controller whether the
 * configured reward is active.
 */
#include "repair/scene/GameplayRewardSwitcher.h"

#include "city/progress/RewardsController.h"
#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(GameplayRewardSwitcher);

void GameplayRewardSwitcher::Describe(Fields& fields) {
    fields.Injected(_rewardsController).Required("locationRewardId", _locationRewardId);
}

void GameplayRewardSwitcher::OnActivate() {
    GetObject().SetActive(_rewardsController->SimpleRewardIsActive(_locationRewardId));
}

} // namespace wisp
