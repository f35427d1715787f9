/*
 * Gives one reward for a completed cycle and keeps ownership as strings of one flag character per
 * item. AddReward tries the New Year ornaments first and turns to the selected location's
 * decorations only when no ornament is due. Decoration flags are read from the preferences at each
 * use, whereas ornament flags stay in memory from injection on and are written back with each
 * gift. Every gift also leaves a marker of what is still to be shown.
 */
#include "city/progress/RewardsController.h"

#include "city/holiday/HolydayController.h"
#include "city/progress/ILocationService.h"
#include "city/progress/Settings.h"
#include "engine/core/Core.h"
#include "engine/storage/Preferences.h"
#include "framework/core/ISessionService.h"
#include "framework/logging/IDebugService.h"

#include <algorithm>

namespace wisp {

namespace {

constexpr std::string_view NewYearRewardsKey = "NewYear.PlayerRewards";

} // namespace

// The location's name is part of the key, so renaming an enumerator would leave its saved flags
// behind under the old key.
std::string RewardsController::SimpleRewardsKey(LocationId locationId) {
    return fmt::format("{}SimpleRewards", NameOf(locationId));
}

void RewardsController::Describe(Fields& fields) {
    fields.Injected(_debug)
        .Injected(_settings)
        .Injected(_sessionService)
        .Injected(_holydayController)
        .Injected(_locationService)
        .Injected(_preferences);
}

void RewardsController::OnInjected() {
    _rewardList.clear();
    for (const NewYearRewardId ornament : EnumValues<NewYearRewardId>())
        _rewardList.push_back(NameOf(ornament));
    _playerRewardList = _preferences->GetString(NewYearRewardsKey);
    // A stored string of another length, say 5 flags for 6 ornaments, is not used: all ornaments
    // start as not owned. This fresh list is not stored until an ornament is given.
    if (_playerRewardList.size() != _rewardList.size())
        _playerRewardList.assign(_rewardList.size(), NotOwned);
}

void RewardsController::AddReward(LocationId locationId) {
    if (IsNeedToGiveNewYearReward())
        AddNewYearReward(locationId);
    else if (IsNeedToGiveSimpleReward())
        AddSimpleReward();
}

std::string RewardsController::SimpleRewardFlags() const {
    return _preferences->GetString(SimpleRewardsKey(_sessionService->SelectedLocation()));
}

LocationRewardId RewardsController::SimpleRewardAt(size_t position) const {
    const auto* settings = _settings->GetLocationSettings(_sessionService->SelectedLocation());
    return settings && position < settings->rewards.size() ? settings->rewards[position].locationRewardId
                                                           : LocationRewardId::none;
}

bool RewardsController::SimpleRewardIsActive(LocationRewardId rewardId) const {
    // The test for `none` has to stay: SimpleRewardAt answers `none` for a flag beyond the
    // tuning's list, so a search for `none` could match such a surplus flag.
    if (rewardId == LocationRewardId::none ||
        !_locationService->IsSuperEventCompleted(_sessionService->SelectedLocation()))
        return false;
    const std::string flags = SimpleRewardFlags();
    // The walk follows the flags, so a decoration without a flag counts as not owned. With flags
    // "10" the first decoration is active, the second is not, and a third is never reached.
    for (size_t position = 0; position < flags.size(); ++position)
        if (SimpleRewardAt(position) == rewardId)
            return flags[position] == Owned;
    return false;
}

bool RewardsController::IsNeedToGiveSimpleReward() const {
    const std::string flags = SimpleRewardFlags();
    // An empty string contains no NotOwned flag, so a location whose flags have not been created
    // yet gets no decoration.
    const bool isNeeded = flags.find(NotOwned) != std::string::npos;
    _debug->Log(fmt::format("NeedToGiveSimpleReward: {},{}", isNeeded ? "TRUE" : "FALSE", flags),
                IDebugService::Green);
    return isNeeded;
}

void RewardsController::AddSimpleReward() {
    std::string flags = SimpleRewardFlags();
    // The leftmost free flag is the next decoration in the tuning's order: "100" gives position 1
    // and becomes "110".
    const size_t position = flags.find(NotOwned);
    if (position == std::string::npos)
        return;
    flags[position] = Owned;
    _preferences->SetString(SimpleRewardsKey(_sessionService->SelectedLocation()), flags);

    _showAnimedSimpleReward = SimpleRewardAt(position);
    _debug->Log(fmt::format("Подарен простой подарок:{}", NameOf(_showAnimedSimpleReward)),
                IDebugService::Magenta);
}

int RewardsController::PlayerRewardCount() const {
    return static_cast<int>(std::ranges::count(_playerRewardList, Owned));
}

bool RewardsController::IsNeedToGiveNewYearReward() const {
    return _holydayController->IsNewYear() && PlayerRewardCount() < std::ssize(_playerRewardList);
}

void RewardsController::AddNewYearReward(LocationId) {
    // Collects the free positions, so that the draw cannot hit an owned ornament: "0101" leaves 0
    // and 2 to pick from. The location plays no part, since ornaments are shared by all of them.
    std::vector<int> missing;
    for (size_t position = 0; position < _playerRewardList.size(); ++position)
        if (_playerRewardList[position] != Owned)
            missing.push_back(static_cast<int>(position));
    if (!missing.empty())
        AddNewYearReward(Rng().Pick(missing));
}

void RewardsController::AddNewYearReward(int rewardId) {
    // The bounds check of at() throws for a bad position before anything is stored or announced.
    _playerRewardList.at(static_cast<size_t>(rewardId)) = Owned;
    _preferences->SetString(NewYearRewardsKey, _playerRewardList);

    _showAnimedReward = rewardId;
    // The flag's position doubles as the enum's value, so the enumerators must run from 0 without
    // gaps.
    _lastAddedReward = static_cast<NewYearRewardId>(rewardId);
    _sessionService->SetNewYearRewardId(_lastAddedReward);
    _debug->Log(fmt::format("NewYearReward was added:{}", NameOf(_lastAddedReward)), IDebugService::Green);
}

} // namespace wisp
