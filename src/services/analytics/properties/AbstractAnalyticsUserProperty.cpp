/*
 * Sends a property's value to the analytics service, then logs the same name and value. Derived
 * classes choose the moment: they call SetValue from Init or from the handlers they subscribe
 * there.
 */
#include "services/analytics/properties/AbstractAnalyticsUserProperty.h"

#include "engine/core/Core.h"
#include "framework/logging/IDebugService.h"
#include "services/analytics/IAnalyticsService.h"

#include <fmt/core.h>

namespace wisp {

void AbstractAnalyticsUserProperty::Describe(Fields& fields) {
    fields.Injected(_debugService).Injected(_analyticsService);
}

void AbstractAnalyticsUserProperty::SetValue(const std::string& value) {
    _analyticsService->SetUserProperty(_property, value);
    _debugService->Log("ANALYTICS", fmt::format("PROPERTY: set {} to value {}", NameOf(_property), value),
                       IDebugService::Magenta);
}

} // namespace wisp
