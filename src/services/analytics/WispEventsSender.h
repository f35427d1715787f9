/*
 * Extends the base sender with a funnels group of a derived type.
 */
#pragma once

#include "services/analytics/BaseEventsSender.h"
#include "services/analytics/groups/WispFunnelsEventsGroup.h"

namespace wisp {

/// The sender of this game: `_events->WispFunnelsEventsGroup().ClickOnPhone()`.
class WispEventsSender : public BaseEventsSender {
public:
    wisp::WispFunnelsEventsGroup& WispFunnelsEventsGroup() const {
        // The unchecked cast holds because the override below creates exactly this type; change
        // the two together.
        return static_cast<wisp::WispFunnelsEventsGroup&>(FunnelsEventsGroup());
    }

private:
    std::unique_ptr<wisp::FunnelsEventsGroup> CreateFunnelsGroup() override;
};

} // namespace wisp
