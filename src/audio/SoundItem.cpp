/*
 * Maps entries of the sound table to JSON and loads the table.
 */
#include "audio/SoundItem.h"

#include "framework/core/FileManager.h"

namespace wisp {

// The strings are the table's own keys, so renaming one here loses that field from existing
// tables.
void SoundItem::Map(JsonRecord& json) {
    json("SoundId", soundId);
    json("Volume", volume);
    json("ClipResourcesPath", clipResourcesPath);
    json("ClipAssetBundlePath", clipAssetBundlePath);
    json("_scenes", scenes);
}

std::vector<SoundItem> SoundConfigLoader::LoadConfig(const FileManager& files) {
    return files.LoadFromResources<std::vector<SoundItem>>(SoundsConfigFilePath)
        .value_or(std::vector<SoundItem>{});
}

} // namespace wisp
