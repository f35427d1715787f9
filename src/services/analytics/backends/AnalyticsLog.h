#pragma once

#include "services/analytics/IAnalyticsService.h"

namespace wisp {

class IDebugService;

/// Writes "name_(key=value)_(key=value)" to the game's log.
void LogAnalyticsEvent(IDebugService& log, std::string name, const AnalyticsParameters& parameters = {});

} // namespace wisp
