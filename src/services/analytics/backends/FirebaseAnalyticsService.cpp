/*
 * Turns each event into a call that waits in the base class's queue until the library is ready,
 * and writes the same event to the log at once. User properties take the same queue, but are not
 * logged here.
 */
#include "services/analytics/backends/FirebaseAnalyticsService.h"

#include "engine/core/Core.h"
#include "engine/device/IAnalyticsLibrary.h"
#include "services/analytics/backends/AnalyticsLog.h"

namespace wisp {

namespace {

// Tries double, then int64_t, then std::string. A value that matches none is dropped together with
// its name, so the result can be shorter than the input, or empty.
std::vector<IAnalyticsLibrary::Parameter> SupportedOf(const AnalyticsParameters& parameters) {
    std::vector<IAnalyticsLibrary::Parameter> supported;
    for (const auto& [name, value] : parameters) {
        if (const auto* number = std::get_if<double>(&value))
            supported.push_back({name, *number});
        else if (const auto* integer = std::get_if<int64_t>(&value))
            supported.push_back({name, *integer});
        else if (const auto* text = std::get_if<std::string>(&value))
            supported.push_back({name, *text});
    }
    return supported;
}

} // namespace

void FirebaseAnalyticsService::Describe(Fields& fields) {
    AbstractFirebaseAppService::Describe(fields);
    fields.Injected(_debugService);
}

void FirebaseAnalyticsService::LogEvent(const std::string& message, const AnalyticsParameters& parameters) {
    // Captures a copy of the message and the converted parameters, since the action may run long
    // after the caller's own are gone.
    CheckAction([message, supported = SupportedOf(parameters)](IAnalyticsLibrary& library) {
        try {
            library.LogEvent(message, supported);
        } catch (const std::exception&) {
            // A lost event must not interrupt the game.
        }
    });
    LogAnalyticsEvent(*_debugService, message, parameters);
}

void FirebaseAnalyticsService::SetUserProperty(AnalyticsUserPropertyId property, const std::string& value) {
    CheckAction([property, value](IAnalyticsLibrary& library) {
        library.SetUserProperty(std::string(NameOf(property)), value);
    });
}

} // namespace wisp
