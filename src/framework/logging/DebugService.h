/*
 * Declares the log's implementation, which owns one holder per tag and keeps the list of tags in
 * the preferences.
 */
#pragma once

#include "engine/core/Service.h"
#include "framework/logging/IDebugService.h"
#include "framework/logging/LogTagHolder.h"

namespace wisp {

class AppInfo;
class Application;
class IUrlOpener;

class DebugService : public Service, public IDebugService, public IInitializable {
public:
    static constexpr std::string_view TagsPrefsName = "DEBUG_SERVICE_LOG_HOLDERS";

    void Describe(Fields& fields) override;
    /// Takes up the stored tags, in place of any that were logged before.
    void Initialize() override;

    std::vector<LogTagHolder*> GetTags() const override;
    void SendLogs() override;
    void SetStateForAllTagHolders(bool state);

private:
    void Write(std::string_view tag, std::string_view message, Color color) override;

    LogTagHolder& HolderOf(const std::string& tag);
    LogTagHolder& AddHolder(const std::string& tag, std::optional<bool> enabled);
    void LoadTags();
    void SaveTags() const;

    AppInfo* _appInfo = nullptr;
    Application* _application = nullptr;
    IUrlOpener* _urlOpener = nullptr;
    Preferences* _preferences = nullptr;
    // Holders live on the heap and are not removed while the service exists, so the pointers from
    // GetTags stay valid as the vector grows.
    std::vector<std::unique_ptr<LogTagHolder>> _tags;
    // Set by the first LoadTags, whether that comes from Initialize or from an early message.
    bool _tagsLoaded = false;
    size_t _messageCount = 0;
};

} // namespace wisp
