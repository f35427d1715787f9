/*
 * Loads the language settings and the text tables from JSON resources. Each Map names the JSON
 * fields of its type, and each Load supplies a fallback value when the resource gives none.
 */
#include "localisation/LocalizationData.h"

#include "framework/core/FileManager.h"
#include "localisation/LocalizationConsts.h"

namespace wisp {

LocalizationLanguagesSettings LocalizationLanguagesSettings::Load(const FileManager& files) {
    return files.LoadFromResources<LocalizationLanguagesSettings>(LocalizationConsts::LanguagesSettingsPath)
        .value_or(LocalizationLanguagesSettings{.autoDetectLanguage = true});
}

void LocalizationLanguagesSettings::Map(JsonRecord& json) {
    json("DefaultLanguageCode", defaultLanguageCode);
    json("AutoDetectLanguage", autoDetectLanguage);
    json("SupportedLanguages", supportedLanguages);
}

// The fallback keeps the requested code, so a language without a table still counts as the loaded
// one.
LocalizationLanguage LocalizationLanguage::Load(const FileManager& files, const std::string& languageCode) {
    return files
        .LoadFromResources<LocalizationLanguage>(
            LocalizationUtils::GetLanguageFileResourcesPath(languageCode))
        .value_or(LocalizationLanguage{.languageCode = languageCode});
}

void LocalizationLanguage::Map(JsonRecord& json) {
    // The code is read from the file too, so it should agree with the file's name: controllers
    // report it as the current language.
    json("LanguageCode", languageCode)("TextValues", textValues);
}

} // namespace wisp
