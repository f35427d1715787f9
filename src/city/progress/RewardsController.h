#pragma once

#include "engine/core/Service.h"
#include "framework/ids/LocationId.h"
#include "framework/ids/LocationRewardId.h"
#include "framework/ids/NewYearRewardId.h"

namespace wisp {

class HolydayController;
class IDebugService;
class ILocationService;
class ISessionService;
class Preferences;

namespace GameSettings {
class Settings;
}

/// Keeps what completed cycles have earned: a street's decorations ("simple" rewards) and, at New Year, the
/// tree's ornaments. Each set is a preference with one flag for each item.
///
/// Whatever concerns decorations is about the session's selected location.
class RewardsController : public Service {
public:
    static constexpr char Owned = '1';
    static constexpr char NotOwned = '0';
    static constexpr int NoOrnament = -1;

    /// An ornament is to appear on the tree.
    Event<NewYearRewardId> OnRewardAdd;

    /// The preference that holds the flags of a location's decorations, in the tuning's order.
    static std::string SimpleRewardsKey(LocationId locationId);

    void Describe(Fields& fields) override;

    /// Gives a completed regular cycle its reward, if one is left.
    void AddReward(LocationId locationId);

    /// Owned, and not hidden by a super event that is still to be done.
    bool SimpleRewardIsActive(LocationRewardId rewardId) const;
    bool IsNeedToGiveSimpleReward() const;
    void AddSimpleReward();
    /// The decoration whose arrival is still to be shown. Whoever shows it sets it back to `none`.
    LocationRewardId ShowAnimedSimpleReward() const { return _showAnimedSimpleReward; }
    void SetShowAnimedSimpleReward(LocationRewardId rewardId) { _showAnimedSimpleReward = rewardId; }

    /// The ornaments' flags.
    const std::string& PlayerRewardList() const { return _playerRewardList; }
    int PlayerRewardCount() const;
    bool IsNeedToGiveNewYearReward() const;
    /// Any ornament that is not owned yet.
    void AddNewYearReward(LocationId currentLocation);
    void AddNewYearReward(int rewardId);
    /// The ornament whose arrival is still to be shown. Whoever shows it sets it back to NoOrnament.
    int ShowAnimedReward() const { return _showAnimedReward; }
    void SetShowAnimedReward(int rewardId) { _showAnimedReward = rewardId; }
    void SpawnRewardToNewYearTree() { OnRewardAdd(_lastAddedReward); }

private:
    void OnInjected() override;

    std::string SimpleRewardFlags() const;
    /// Of the selected location; `none` beyond the end of its list.
    LocationRewardId SimpleRewardAt(size_t position) const;

    IDebugService* _debug = nullptr;
    GameSettings::Settings* _settings = nullptr;
    ISessionService* _sessionService = nullptr;
    HolydayController* _holydayController = nullptr;
    ILocationService* _locationService = nullptr;
    Preferences* _preferences = nullptr;

    /// The ornaments' names, in the order of their flags.
    std::vector<std::string_view> _rewardList;
    NewYearRewardId _lastAddedReward{};
    int _showAnimedReward = NoOrnament;
    LocationRewardId _showAnimedSimpleReward = LocationRewardId::none;
    std::string _playerRewardList;
};

} // namespace wisp
