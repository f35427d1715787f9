#pragma once

#include <map>
#include <string>
#include <vector>

namespace wisp {

class FileManager;
class JsonRecord;

struct LocalizationLanguagesSettings {
    /// Without the resource, no language is supported.
    static LocalizationLanguagesSettings Load(const FileManager& files);

    void Map(JsonRecord& json);

    std::string defaultLanguageCode;
    /// Whether every start, and not only the first, takes the device's language.
    bool autoDetectLanguage = false;
    std::vector<std::string> supportedLanguages;
};

/// One language's text table.
struct LocalizationLanguage {
    /// Without the resource, the table is empty.
    static LocalizationLanguage Load(const FileManager& files, const std::string& languageCode);

    void Map(JsonRecord& json);

    std::string languageCode;
    std::map<std::string, std::string, std::less<>> textValues;
};

} // namespace wisp
