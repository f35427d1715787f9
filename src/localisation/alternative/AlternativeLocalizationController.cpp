/*
 * Picks a language, remembers it, and answers text and template queries from the library it owns.
 * DetectLanguage makes the choice at construction and after each accepted change: a saved code
 * comes first, then the device's language, then a related one. LocalizationChange therefore only
 * saves the new code and lets DetectLanguage read it back. Once the library has swapped its table,
 * its event is passed on with the new code.
 */
#include "localisation/alternative/AlternativeLocalizationController.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/storage/Preferences.h"
#include "localisation/LocalizationConsts.h"

#include <algorithm>

namespace wisp {

namespace {

constexpr std::string_view SavedLanguageKey = "SAVED_LANGUAGE_CODE";

} // namespace

AlternativeLocalizationController::AlternativeLocalizationController(const Application* application,
                                                                     const FileManager* files,
                                                                     Preferences* preferences)
    : _application(*application), _preferences(*preferences), _library(*files) {
    // Subscribed before DetectLanguage, so that the first change is passed on as well. The library
    // has replaced its table by then, so CurrentLanguageCode is already the new one.
    _library.OnChangeLanguage.Subscribe(this, [this] { OnLocalizationChange(CurrentLanguageCode()); });
    DetectLanguage();
}

bool AlternativeLocalizationController::IsArabic() const {
    return std::ranges::count(LocalizationConsts::ArabicLanguageCodes, CurrentLanguageCode()) > 0;
}

bool AlternativeLocalizationController::IsHindi() const {
    return CurrentLanguageCode() == LocalizationConsts::HindiLanguageCode;
}

std::string AlternativeLocalizationController::GetLanguageCode() const {
    throw std::logic_error("The alternative localisation controller has no GetLanguageCode");
}

void AlternativeLocalizationController::LocalizationChange(std::string_view languageCode, bool) {
    // Checked before saving, because a saved code keeps DetectLanguage from trying anything else.
    if (!_library.IsSupported(languageCode))
        return;
    _preferences.SetString(SavedLanguageKey, languageCode);
    DetectLanguage();
}

// Both a missing key and an empty text give an empty string, but only the missing key is logged.
// HasText tells them apart without a warning.
std::string AlternativeLocalizationController::GetText(std::string_view key, bool) const {
    if (const std::string* text = _library.Find(key))
        return *text;
    LogWarning("Missing text with key: {}", key);
    return {};
}

std::optional<std::string>
AlternativeLocalizationController::GetLocalizedTemplate(std::string_view key) const {
    // The path contains the loaded language: the key "Title" under "ru" gives
    // "Localization/Prefabs/ru/Title". No other language's template is tried.
    if (std::string path = _library.TemplatePath(key); Services().HasTemplate(path))
        return path;
    LogWarning("Missing template with key: {}", key);
    return std::nullopt;
}

// If neither the device's language nor its relative is supported, nothing is saved, and the next
// start searches again.
void AlternativeLocalizationController::DetectLanguage() {
    if (const std::string saved = _preferences.GetString(SavedLanguageKey); !saved.empty())
        _library.ChangeLanguage(saved);
    else if (_library.ChangeLanguage(_application.Language()) || _library.ChangeLanguage(KindredLanguage()))
        _preferences.SetString(SavedLanguageKey, CurrentLanguageCode());
}

// The returned views point at string literals, so they outlive the local string.
std::string_view AlternativeLocalizationController::KindredLanguage() const {
    const std::string language = _application.Language();
    if (language == "uk" || language == "be")
        return "ru";
    return language == "zh" ? "zh-CN" : "";
}

} // namespace wisp
