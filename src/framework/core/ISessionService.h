#pragma once

#include "framework/ids/EventId.h"
#include "framework/ids/LocationId.h"
#include "framework/ids/LocationRewardId.h"
#include "framework/ids/NewYearRewardId.h"

namespace wisp {

/// What is being played: one scene sets it, the next reads it. Nothing of it is saved.
class ISessionService {
public:
    virtual ~ISessionService() = default;

    virtual LocationId SelectedLocation() const = 0;
    /// `none` while no repair game is pending.
    virtual EventId SelectedEvent() const = 0;
    virtual LocationRewardId RewardId() const = 0;
    /// The location that the player came from.
    virtual LocationId LocationFromLocation() const = 0;
    virtual wisp::NewYearRewardId NewYearRewardId() const = 0;

    virtual void SetLocation(LocationId locationId) = 0;
    virtual void SetEvent(EventId eventId) = 0;
    virtual void SetLocationReward(LocationRewardId rewardId) = 0;
    virtual void SetLocationFromLocation(LocationId locationId) = 0;
    virtual void SetNewYearRewardId(wisp::NewYearRewardId rewardId) = 0;
};

} // namespace wisp
