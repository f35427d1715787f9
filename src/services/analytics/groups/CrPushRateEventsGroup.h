#pragma once

#include "engine/base/Enum.h"
#include "services/analytics/groups/AbstractEventsGroup.h"

namespace wisp {

WISP_ENUM(ActivityType, Push, Rate);
WISP_ENUM(ActionType, Open, Agree, Refuse);

/// How the prompts to allow reminders and to rate the game are answered.
class CrPushRateEventsGroup : public AbstractEventsGroup {
public:
    void LogPushAction(ActionType action) { LogAction(ActivityType::Push, action); }
    void LogRateAction(ActionType action) { LogAction(ActivityType::Rate, action); }
    void LogAction(ActivityType activity, ActionType action) {
        LogEvent(std::string(NameOf(activity)) + '-' + std::string(NameOf(action)));
    }

private:
    std::string GroupTitle() const override { return "CR_PUSH_RATE"; }
};

} // namespace wisp
