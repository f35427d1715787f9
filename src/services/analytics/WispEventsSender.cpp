/*
 * Makes the sender's funnels group a WispFunnelsEventsGroup.
 */
#include "services/analytics/WispEventsSender.h"

namespace wisp {

std::unique_ptr<FunnelsEventsGroup> WispEventsSender::CreateFunnelsGroup() {
    return CreateGroup<wisp::WispFunnelsEventsGroup>();
}

} // namespace wisp
