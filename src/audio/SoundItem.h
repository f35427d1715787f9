#pragma once

#include "framework/ids/LevelId.h"

#include <string>
#include <vector>

namespace wisp {

class FileManager;
class JsonRecord;

/// One entry of the sound table. In either path, "/ru/" stands for the current language's folder.
struct SoundItem {
    void Map(JsonRecord& json);

    std::string soundId;
    float volume = 1;
    std::string clipResourcesPath;
    /// In the downloaded content; used only where there is no resource path.
    std::string clipAssetBundlePath;
    /// The scenes that preload the clip.
    std::vector<LevelId> scenes;
};

namespace SoundConfigLoader {

inline constexpr std::string_view SoundsConfigFilePath = "Sounds/SoundsConfig.json";

/// Empty when the table is missing.
std::vector<SoundItem> LoadConfig(const FileManager& files);

} // namespace SoundConfigLoader

} // namespace wisp
