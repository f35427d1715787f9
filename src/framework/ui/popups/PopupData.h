#pragma once

#include "framework/ids/PopupId.h"

#include <string>
#include <vector>

namespace wisp {

class FileManager;
class JsonRecord;

/// One line of the popup list.
struct PopupData {
    void Map(JsonRecord& json);

    PopupId popupId = PopupId::None;
    std::string resourcesPath;
};

namespace PopupsConfigLoader {

/// Empty when the list is missing or damaged.
std::vector<PopupData> LoadConfig(const FileManager& files);

} // namespace PopupsConfigLoader
} // namespace wisp
