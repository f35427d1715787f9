#pragma once

#include "framework/ids/AnalyticsUserPropertyId.h"
#include "framework/neighbours/IVersionHolder.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace wisp {

using AnalyticsValue = std::variant<std::monostate, bool, int, int64_t, float, double, std::string>;
/// By name, in the order in which they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Delivers events and user properties. `message` is the event's name.
class IAnalyticsService : public IVersionHolder {
public:
    virtual bool IsInitialized() const = 0;
    virtual void LogEvent(const std::string& message) = 0;
    virtual void LogEvent(const std::string& message, const std::vector<std::string>& parameters) = 0;
    virtual void LogEvent(const std::string& message, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(AnalyticsUserPropertyId property, const std::string& value) = 0;
};

} // namespace wisp
