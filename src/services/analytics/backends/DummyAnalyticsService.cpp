/*
 * Passes each event and its parameters straight to the game's log through the injected debug
 * service, which must be set before the first event.
 */
#include "services/analytics/backends/DummyAnalyticsService.h"

#include "engine/core/Core.h"
#include "services/analytics/backends/AnalyticsLog.h"

namespace wisp {

void DummyAnalyticsService::Describe(Fields& fields) {
    fields.Injected(_debugService);
}

void DummyAnalyticsService::LogEvent(const std::string& message, const AnalyticsParameters& parameters) {
    LogAnalyticsEvent(*_debugService, message, parameters);
}

} // namespace wisp
