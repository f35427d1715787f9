/*
 * Reads the popup list from its JSON resource; each entry pairs a popup id with the path of its
 * template.
 */
#include "framework/ui/popups/PopupData.h"

#include "framework/core/FileManager.h"

namespace wisp {

void PopupData::Map(JsonRecord& json) {
    json("PopupId", popupId)("ResourcesPath", resourcesPath);
}

std::vector<PopupData> PopupsConfigLoader::LoadConfig(const FileManager& files) {
    using List = std::vector<PopupData>;
    return files.LoadFromResources<List>("Configs/PopupsConfig.json").value_or(List());
}

} // namespace wisp
