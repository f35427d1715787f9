/*
 * Reports the number of completed game cycles, or 0 when no cycle counter is bound.
 */
#include "services/analytics/AnalyticsEventsData.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IGameCycleCounter.h"

namespace wisp {

void AnalyticsEventsData::Describe(Fields& fields) {
    fields.InjectedIfBound(_cycles);
}

int AnalyticsEventsData::CurrentGameCycleId() const {
    return _cycles ? _cycles->TotalRealCompletedGameCycles() : 0;
}

} // namespace wisp
