#pragma once

#include "framework/ids/NewYearRewardId.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class BaseNewYearReward;
class RewardsController;

/// Wears the ornaments that have been earned. A tap stirs one of them.
class NewYearTree : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    void SpawnReward(NewYearRewardId rewardId);

private:
    void OnCreate() override;
    void OnActivate() override;
    void ButtonAction() override;

    RewardsController* _rewardsController = nullptr;
    /// In the order of their ids.
    std::vector<Handle<BaseNewYearReward>> _rewards;
    /// A point on the tree that a template may name. The ornaments enter where they hang, so none goes there.
    Handle<Transform> _spawnParentPoint;
};

} // namespace wisp
