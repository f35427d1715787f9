/*
 * Turns what the device reports into a language code that a list supports. GetLanguageCode tries
 * the code with its region, then the bare language, and then falls back to the default. The
 * subclasses supply the list and the default, and the app's one also replaces some unsupported
 * languages.
 */
#include "localisation/LanguageDefinition.h"

#include "engine/device/Application.h"
#include "framework/util/StringExtensions.h"
#include "localisation/LocalizationData.h"

#include <algorithm>

namespace wisp {

std::string AbstractLanguageDefinition::GetLanguageWithDialect() const {
    // A locale of "pt_BR" becomes "pt-br", the form used in the raw list.
    std::string code = ReplaceAll(ToLower(_application.Locale()), "_", "-");
    if (code == "es-us")
        return "es-mx";
    if (code == "zh-hk" || code.find("zh-hant") != std::string::npos)
        return "zh-tw";
    return code;
}

std::string AbstractLanguageDefinition::GetLanguage() const {
    // Some devices report codes that are mistaken or out of date.
    std::string code = ToLower(_application.Language());
    if (code == "ua")
        return "uk";
    if (code == "iw")
        return "he";
    if (code == "in")
        return "id";
    return code;
}

std::string AbstractLanguageDefinition::GetLanguageCode() const {
    // Both candidates are worked out before the first is tested. The second may come back empty,
    // which means that nothing fits.
    for (const std::string& code : {GetLanguageWithDialect(), GetLanguage()})
        if (!code.empty() && IsLanguageSupported(code))
            return code;
    return DefaultLanguageCode();
}

std::string AppLanguageDefinition::DefaultLanguageCode() const {
    return _settings.defaultLanguageCode;
}

bool AppLanguageDefinition::IsLanguageSupported(std::string_view code) const {
    // The match is exact, including case, while the device's codes arrive here in lower case.
    return std::ranges::count(_settings.supportedLanguages, code) > 0;
}

std::string AppLanguageDefinition::GetLanguage() const {
    std::string code = AbstractLanguageDefinition::GetLanguage();
    if (IsLanguageSupported(code))
        return code;
    // Reached only for an unsupported code. A device that reports "ua" gets here as "uk", and so
    // also ends up with "ru" if that is listed.
    return (code == "uk" || code == "be") && IsLanguageSupported("ru") ? "ru" : "";
}

bool AppLanguageDefinition::AutoDetectLanguage() const {
    return _settings.autoDetectLanguage;
}

bool RawLanguageDefinition::IsLanguageSupported(std::string_view code) const {
    return std::ranges::count(SupportedRawLanguageCodes, code) > 0;
}

} // namespace wisp
