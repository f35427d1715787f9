#pragma once

#include "framework/core/saves/AppFlags.h"
#include "framework/core/saves/UserInfo.h"
#include "framework/core/saves/UserSettings.h"

namespace wisp {

class FileManager;

/// Owns the save file, and rewrites it after every change. It is the first service to start; its three
/// parts exist from then on.
class SavesService : public Service, public IInitializable {
public:
    static constexpr std::string_view OldSaveFileName = "Saves";
    static constexpr std::string_view SaveFileName = "Saves.dat";

    void Describe(Fields& fields) override;
    void Initialize() override;

    wisp::UserInfo& UserInfo() { return *_parts.value().userInfo; }
    wisp::UserSettings& UserSettings() { return _parts.value().userSettings; }
    wisp::AppFlags& AppFlags() { return _parts.value().appFlags; }

    /// Empty while none is known.
    std::string TrafficSource() const { return _data.value().trafficSource.value_or(""); }
    void SetTrafficSource(std::string trafficSource);

    /// Whether this screen's funnel event is still to be sent in this game cycle; true only once.
    bool CheckFunnelsEvent(const std::string& screenId, int cycleId);

    bool Save();

private:
    struct Parts {
        Parts(SavesService& service, SavesData& data);

        std::unique_ptr<wisp::UserInfo> userInfo;
        wisp::UserSettings userSettings;
        wisp::AppFlags appFlags;
    };

    void Load();
    void MigrateAge();

    FileManager* _files = nullptr;
    Preferences* _preferences = nullptr;
    std::optional<SavesData> _data;
    std::optional<Parts> _parts;
};

} // namespace wisp
