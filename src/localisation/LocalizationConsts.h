#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wisp {

namespace LocalizationConsts {

inline constexpr std::array<std::string_view, 2> ArabicLanguageCodes{"ar", "fa-ir"};
inline constexpr std::string_view HindiLanguageCode = "hi";
inline constexpr std::string_view UnknownLanguageCode = "Unknown";
inline constexpr std::string_view OriginLocalizationValuesPrefix = ".Origin";

inline constexpr std::string_view LanguagesSettingsPath = "Localization/Settings/LanguagesSettings.json";
inline constexpr std::string_view ConnectionSettingsPath = "Localization/Settings/ConnectionSettings.json";
/// Takes the server, the id of the document and the name of the sheet.
inline constexpr std::string_view SpreadsheetQueryFormat =
    "{0}/spreadsheets/d/{1}/gviz/tq?tqx=out:json&sheet={2}";
inline constexpr std::string_view TextFolder = "Localization/Text";
inline constexpr std::string_view TemplatesFolder = "Localization/Prefabs";

} // namespace LocalizationConsts

namespace LocalizationUtils {

inline std::string GetLanguageFileResourcesPath(std::string_view languageCode) {
    return std::string(LocalizationConsts::TextFolder).append("/").append(languageCode).append(".json");
}

/// The key of a Hindi text's twin in plain Unicode.
inline std::string GetOriginKey(std::string_view key) {
    return std::string(key).append(LocalizationConsts::OriginLocalizationValuesPrefix);
}

} // namespace LocalizationUtils

} // namespace wisp
