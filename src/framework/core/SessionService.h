#pragma once

#include "engine/core/Service.h"
#include "framework/core/ISessionService.h"

namespace wisp {

class IRateByPush;
class SavesService;

/// How this run of the app began.
struct AbstractSessionData {
    bool isFirstLaunch = false;
    bool openedWithRateByPush = false;
};

struct SessionData : AbstractSessionData {};

/// Notes how the run began, and is the one place that marks the app as started.
class SessionServiceBase : public Service, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    /// For the whole of the first run on this device.
    bool IsFirstLaunch() const { return Data().isFirstLaunch; }
    /// True once, if the app was opened from the reminder to rate it.
    bool NeedToShowRateByPush();

protected:
    virtual const AbstractSessionData& Data() const = 0;
    virtual AbstractSessionData& Data() = 0;

private:
    SavesService* _savesService = nullptr;
    IRateByPush* _rateController = nullptr;
    bool _needToShowRateByPush = true;
};

/// T, which derives from AbstractSessionData, is what it notes.
template <class T>
class AbstractSessionService : public SessionServiceBase {
protected:
    const T& Data() const override { return _sessionData; }
    T& Data() override { return _sessionData; }

private:
    T _sessionData;
};

class SessionService : public AbstractSessionService<SessionData>, public ISessionService {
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
