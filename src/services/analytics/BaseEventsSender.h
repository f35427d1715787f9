/*
 * Gives callers typed access to the events groups and a way to log through the analytics service.
 * The abstract sender forwards events; the derived one owns the groups, creates them in Initialize
 * and hands out references. A subclass can replace the funnels group by overriding its creation.
 */
#pragma once

#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/groups/CrAdsEventsGroup.h"
#include "services/analytics/groups/CrPushRateEventsGroup.h"
#include "services/analytics/groups/CtrKovaEventsGroup.h"
#include "services/analytics/groups/FirstLaunchEventsGroup.h"
#include "services/analytics/groups/FtueEventsGroup.h"
#include "services/analytics/groups/FunnelsEventsGroup.h"

#include <memory>

namespace wisp {

class AbstractEventsSender : public Service, public IInitializable {
public:
    void Describe(Fields& fields) override;

    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
        _analyticsService->LogEvent(eventName, parameters);
    }

private:
    // Not owned, and null until injection, so LogEvent may be called only after that.
    IAnalyticsService* _analyticsService = nullptr;
};

/// Owns the events groups, which exist from its start-up on: ask for one at the moment of logging.
class BaseEventsSender : public AbstractEventsSender {
public:
    void Initialize() override;

    // These accessors dereference pointers that are empty until Initialize has run. The method's
    // name hides the class of the same name in this scope, hence the wisp:: before the type.
    wisp::FirstLaunchEventsGroup& FirstLaunchEventsGroup() const { return *_firstLaunch; }
    wisp::FunnelsEventsGroup& FunnelsEventsGroup() const { return *_funnels; }
    wisp::FtueEventsGroup& FtueEventsGroup() const { return *_ftue; }
    CtrKovaEventsGroup& KovaEventsGroup() const { return *_kova; }
    CrPushRateEventsGroup& PushRateEventsGroup() const { return *_pushRate; }
    CrAdsEventsGroup& AdsEventsGroup() const { return *_ads; }

    // The funnels group keeps the screen id, so this too needs Initialize first.
    const std::string& CurrentScreenId() const { return _funnels->CurrentScreenId(); }

protected:
    template <class Group>
    std::unique_ptr<Group> CreateGroup() {
        // The group is injected before it is returned, so no caller gets one without its services.
        auto group = std::make_unique<Group>();
        Adopt(*group);
        return group;
    }

private:
    void Adopt(AbstractEventsGroup& group);
    virtual std::unique_ptr<wisp::FunnelsEventsGroup> CreateFunnelsGroup();

    std::unique_ptr<wisp::FirstLaunchEventsGroup> _firstLaunch;
    std::unique_ptr<wisp::FunnelsEventsGroup> _funnels;
    std::unique_ptr<wisp::FtueEventsGroup> _ftue;
    std::unique_ptr<CtrKovaEventsGroup> _kova;
    std::unique_ptr<CrPushRateEventsGroup> _pushRate;
    std::unique_ptr<CrAdsEventsGroup> _ads;
};

} // namespace wisp
