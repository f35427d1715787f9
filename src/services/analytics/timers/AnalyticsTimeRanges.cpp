/*
 * Cuts time from zero upwards into ranges at the given borders and names the range that holds a
 * duration. The constructor builds the list once, and a lookup walks it in order.
 */
#include "services/analytics/timers/AnalyticsTimeRanges.h"

#include <fmt/core.h>
#include <limits>
#include <utility>

namespace wisp {

AnalyticsTimeRanges::AnalyticsTimeRanges(const std::vector<int>& borders) {
    int low = 0;
    for (const int border : borders)
        if (border >= 0)
            _ranges.push_back({std::exchange(low, border), border});
    // The last range is added without a condition, so the list is never empty. Borders 10 and 30
    // give 0 to 10, 10 to 30, and 30 to the int maximum.
    _ranges.push_back({low, std::numeric_limits<int>::max()});
}

std::string AnalyticsTimeRanges::GetDiapason(float time) const {
    for (const AnalyticsTimeRange& range : _ranges) {
        if (time < static_cast<float>(range.lowBorder) || time >= static_cast<float>(range.highBorder))
            continue;
        if (&range == &_ranges.front())
            return fmt::format("less_{}", range.highBorder);
        if (&range == &_ranges.back())
            return fmt::format("{}_plus", range.lowBorder);
        return fmt::format("{}_{}", range.lowBorder, range.highBorder);
    }
    // A negative time lands here, since the first range starts at zero.
    return "diapason_error";
}

} // namespace wisp
