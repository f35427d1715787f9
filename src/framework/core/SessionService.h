#pragma once

#include "engine/core/Service.h"
#include "framework/core/ISessionService.h"

namespace wisp {

class IRateByPush;
class SavesService;

/// How this run of the app began.
struct SessionData {
    bool isFirstLaunch = false;
    bool openedWithRateByPush = false;
};

/// Notes how the run began, and is the one place that marks the app as started.
class AbstractSessionService : public Service, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    /// For the whole of the first run on this device.
    bool IsFirstLaunch() const { return _sessionData.isFirstLaunch; }
    /// True once, if the app was opened from the reminder to rate it.
    bool NeedToShowRateByPush();

private:
    SavesService* _savesService = nullptr;
    IRateByPush* _rateController = nullptr;
    SessionData _sessionData;
    bool _needToShowRateByPush = true;
};

class SessionService : public AbstractSessionService, public ISessionService {
public:
    LocationId SelectedLocation() const override { return _location; }
    EventId SelectedEvent() const override { return _event; }
    LocationRewardId RewardId() const override { return _reward; }
    LocationId LocationFromLocation() const override { return _fromLocation; }
    wisp::NewYearRewardId NewYearRewardId() const override { return _newYearReward; }

    void SetLocation(LocationId locationId) override { _location = locationId; }
    void SetEvent(EventId eventId) override { _event = eventId; }
    void SetLocationReward(LocationRewardId rewardId) override { _reward = rewardId; }
    void SetLocationFromLocation(LocationId locationId) override { _fromLocation = locationId; }
    void SetNewYearRewardId(wisp::NewYearRewardId rewardId) override { _newYearReward = rewardId; }

private:
    LocationId _location{};
    EventId _event{};
    LocationRewardId _reward{};
    LocationId _fromLocation{};
    wisp::NewYearRewardId _newYearReward{};
};

} // namespace wisp
