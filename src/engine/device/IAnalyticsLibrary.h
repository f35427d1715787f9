#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace wisp {

/// The device's library for analytics, crash reports and received links. Nothing else of it may be used
/// until CheckDependencies has answered true.
class IAnalyticsLibrary {
public:
    struct Parameter {
        std::string name;
        std::variant<int64_t, double, std::string> value;
    };

    /// The app was opened through a link. With its address, which is empty if the notice came without one.
    Event<const std::string&> OnLinkReceived;

    virtual ~IAnalyticsLibrary() = default;

    /// Answers in a later frame, or never.
    virtual void CheckDependencies(Callback<bool> onAnswer) = 0;
    /// May throw.
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
};

} // namespace wisp
