/*
 * Hangs the owned ornaments when the tree is created and brings in a new one when the rewards
 * controller announces it. One index ties it together: ornament i, character i of the reward list
 * and reward id i all mean the same thing.
 */
#include "city/holiday/NewYearTree.h"

#include "city/holiday/NewYearRewards.h"
#include "city/progress/RewardsController.h"
#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(NewYearTree);

void NewYearTree::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_rewardsController)
        .Authored("rewards", _rewards)
        .Authored("spawnParentPoint", _spawnParentPoint);
}

void NewYearTree::OnCreate() {
    AbstractButton::OnCreate();
    const std::string& flags = _rewardsController->PlayerRewardList();
    // An owned ornament that still awaits its entrance stays hidden here. SpawnReward shows it and
    // then clears that mark.
    for (int i = 0; i < std::ssize(_rewards); ++i)
        _rewards[i]->GetObject().SetActive(flags.at(i) == RewardsController::Owned &&
                                           i != _rewardsController->ShowAnimedReward());
}

void NewYearTree::OnActivate() {
    AbstractButton::OnActivate();
    Listen(_rewardsController->OnRewardAdd, &NewYearTree::SpawnReward);
}

void NewYearTree::SpawnReward(NewYearRewardId rewardId) {
    BaseNewYearReward& reward = *_rewards.at(static_cast<size_t>(rewardId));
    reward.GetObject().SetActive(true);
    reward.Spawn();
    reward.ShowParticle();
    _rewardsController->SetShowAnimedReward(RewardsController::NoOrnament);
}

void NewYearTree::ButtonAction() {
    // Filters a copy, because _rewards must keep its order for lookups by id.
    auto hanging = _rewards;
    std::erase_if(hanging, [](const BaseNewYearReward* reward) { return !reward->IsActive(); });
    if (!hanging.empty())
        Rng().Pick(hanging)->PlayAnimation();
}

} // namespace wisp
