#pragma once

#include "framework/core/FileManager.h"
#include "framework/core/saves/AppFlags.h"
#include "framework/core/saves/UserInfo.h"
#include "framework/core/saves/UserSettings.h"

namespace wisp {

/// Owns the save file, and rewrites it after every change. It is the first service to start; its three
/// parts exist from then on.
class SavesServiceBase : public Service, public IInitializable {
public:
    static constexpr std::string_view OldSaveFileName = "Saves";
    static constexpr std::string_view SaveFileName = "Saves.dat";

    void Describe(Fields& fields) override;
    void Initialize() override;

    wisp::UserInfo& UserInfo() { return *_parts.value().userInfo; }
    wisp::UserSettings& UserSettings() { return _parts.value().userSettings; }
    wisp::AppFlags& AppFlags() { return _parts.value().appFlags; }

    /// Empty while none is known.
    std::string TrafficSource() const { return Data().trafficSource.value_or(""); }
    void SetTrafficSource(std::string trafficSource);

    /// Whether this screen's funnel event is still to be sent in this game cycle; true only once.
    bool CheckFunnelsEvent(const std::string& screenId, int cycleId);

    /// False if nothing is loaded yet. The file reaches the disk in the background.
    bool Save() { return SaveThen({}); }
    /// Tells `written` whether it reached the disk.
    virtual bool SaveThen(FileManager::Done written) = 0;

protected:
    virtual void Load() = 0;
    /// Throws before it is loaded.
    virtual const AbstractSavesData& Data() const = 0;
    virtual AbstractSavesData& Data() = 0;

    void MigrateAge();

    FileManager* _files = nullptr;

private:
    struct Parts {
        Parts(SavesServiceBase& service, AbstractSavesData& data);

        std::unique_ptr<wisp::UserInfo> userInfo;
        wisp::UserSettings userSettings;
        wisp::AppFlags appFlags;
    };

    Preferences* _preferences = nullptr;
    std::optional<Parts> _parts;
};

/// T, which derives from AbstractSavesData, is the root of the file.
template <class T>
class AbstractSavesService : public SavesServiceBase {
public:
    bool SaveThen(FileManager::Done written) override {
        return _data && _files->Save(SaveFileName, *_data, std::move(written));
    }

protected:
    void Load() override {
        Loaded<T> loaded = _files->Load<T>(SaveFileName);
        if (loaded.damaged)
            _files->SetAside(SaveFileName);
        if (loaded) {
            _data = ProcessingSaves(std::move(*loaded));
            MigrateAge();
        } else {
            _data = LoadDefault();
            Save();
        }
    }

    /// The place to bring a file of an older version up to date.
    virtual T ProcessingSaves(T savesData) { return savesData; }
    /// What a new file holds.
    virtual T LoadDefault() = 0;

    const T& Data() const override { return _data.value(); }
    T& Data() override { return _data.value(); }

private:
    std::optional<T> _data;
};

class SavesService : public AbstractSavesService<SavesData> {
protected:
    SavesData LoadDefault() override { return {}; }
};

} // namespace wisp
