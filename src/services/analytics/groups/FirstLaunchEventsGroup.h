#pragma once

#include "services/analytics/groups/AbstractEventsGroup.h"

namespace wisp {

class SessionService;

class FirstLaunchEventsGroup : public AbstractEventsGroup {
public:
    void Describe(Fields& fields) override;

    /// Reports the first run on this device, once it has lasted a few seconds.
    void FirstLaunch();

private:
    std::string GroupTitle() const override { return "FirstLaunch"; }

    SessionService* _sessionService = nullptr;
};

} // namespace wisp
