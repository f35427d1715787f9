#pragma once

#include "engine/core/Service.h"
#include "services/analytics/IAnalyticsService.h"

namespace wisp {

class IDebugService;

/// For a build without an analytics library: events go to the game's log and nowhere else.
class DummyAnalyticsService : public Service, public IAnalyticsService {
public:
    void Describe(Fields& fields) override;

    std::string Name() const override { return "Dummy"; }
    std::string Version() const override { return {}; }
    bool IsInitialized() const override { return true; }

    void LogEvent(const std::string& message) override { LogEvent(message, AnalyticsParameters{}); }
    void LogEvent(const std::string& message, const std::vector<std::string>&) override { LogEvent(message); }
    void LogEvent(const std::string& message, const AnalyticsParameters& parameters) override;
    void SetUserProperty(AnalyticsUserPropertyId, const std::string&) override {}

private:
    IDebugService* _debugService = nullptr;
};

} // namespace wisp
