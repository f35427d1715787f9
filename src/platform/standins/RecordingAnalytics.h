#pragma once

#include "engine/core/Service.h"
#include "engine/device/IAnalyticsLibrary.h"
#include "engine/storage/Journal.h"

namespace wisp {

class Application;
class AppSettings;

/// Writes events and user properties to one journal and uncaught exceptions to another. The settings
/// "analytics" and "receivedLink" script it.
class RecordingAnalytics : public Service, public IAnalyticsLibrary {
public:
    RecordingAnalytics(std::filesystem::path events, std::filesystem::path crashes)
        : _events(std::move(events)), _crashes(std::move(crashes)) {}

    void Describe(Fields& fields) override;

    void CheckDependencies(Callback<bool> onAnswer) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUncaughtExceptionsFatal(bool fatal) override { _fatal = fatal; }

private:
    void OnInjected() override;
    void RecordCrash(std::string_view message);

    Application* _application = nullptr;
    AppSettings* _settings = nullptr;
    Journal _events;
    Journal _crashes;
    bool _fatal = false;
};

} // namespace wisp
