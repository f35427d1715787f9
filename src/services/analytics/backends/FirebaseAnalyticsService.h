#pragma once

#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/backends/FirebaseController.h"

namespace wisp {

class IDebugService;

/// Hands events to the library once it is ready, and to the game's log at once.
class FirebaseAnalyticsService : public AbstractFirebaseAppService, public IAnalyticsService {
public:
    void Describe(Fields& fields) override;

    std::string Name() const override { return "Firebase"; }
    std::string Version() const override { return "11.0.0"; }
    bool IsInitialized() const override { return AbstractFirebaseAppService::IsInitialized(); }

    void LogEvent(const std::string& message) override { LogEvent(message, AnalyticsParameters{}); }
    /// The library has no parameters without names, so this sends nothing.
    void LogEvent(const std::string&, const std::vector<std::string>&) override {}
    /// Values other than doubles, 64-bit integers and strings are left out.
    void LogEvent(const std::string& message, const AnalyticsParameters& parameters) override;
    void SetUserProperty(AnalyticsUserPropertyId property, const std::string& value) override;

private:
    IDebugService* _debugService = nullptr;
};

} // namespace wisp
