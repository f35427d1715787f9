#pragma once

#include <string>
#include <vector>

namespace wisp {

/// From its low border up to, but without, its high one.
struct AnalyticsTimeRange {
    int lowBorder;
    int highBorder;
};

/// Turns a duration into one of a few names, so that events can be counted by it.
class AnalyticsTimeRanges {
public:
    /// In ascending order. Negative borders are skipped.
    explicit AnalyticsTimeRanges(const std::vector<int>& borders);

    /// "less_10", "10_30" or "30_plus".
    std::string GetDiapason(float time) const;

private:
    std::vector<AnalyticsTimeRange> _ranges;
};

} // namespace wisp
