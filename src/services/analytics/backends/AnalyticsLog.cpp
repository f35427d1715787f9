/*
 * Writes an analytics event to the debug log as a single line.
 */
#include "services/analytics/backends/AnalyticsLog.h"

#include "framework/logging/IDebugService.h"

#include <fmt/core.h>

namespace wisp {

namespace {

struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    // Without this overload the general one would print true and false in lower case.
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

} // namespace

void LogAnalyticsEvent(IDebugService& log, std::string name, const AnalyticsParameters& parameters) {
    // The event open with level 3 and an unset mode becomes open_(level=3)_(mode=).
    for (const auto& [key, value] : parameters)
        name += fmt::format("_({}={})", key, std::visit(ValueText{}, value));
    log.Log("ANALYTICS", name, IDebugService::Magenta);
}

} // namespace wisp
