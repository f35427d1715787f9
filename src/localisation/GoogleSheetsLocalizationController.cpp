/*
 * Holds the current language's texts and serves them by key. The constructor picks the starting
 * language, and every change goes through LocalizationChange, which loads the texts, saves the
 * code and tells the listeners. Two language definitions are in use: one limited to the app's
 * languages for texts, and a raw one for callers such as the monetisation code.
 */
#include "localisation/GoogleSheetsLocalizationController.h"

#include "engine/core/Core.h"
#include "framework/logging/IDebugService.h"
#include "framework/neighbours/IAnalyticsUserProperties.h"
#include "localisation/LocalizationConsts.h"

#include <algorithm>

namespace wisp {

GoogleSheetsLocalizationController::GoogleSheetsLocalizationController(const Application* application,
                                                                       const FileManager* files,
                                                                       Preferences* preferences)
    : _files(*files), _languagesSettings(LocalizationLanguagesSettings::Load(*files)),
      _rawLanguageDefinition(*application), _appLanguageDefinition(*application, _languagesSettings),
      _savedLanguageCode(*preferences, "SAVED_LANGUAGE_CODE", _appLanguageDefinition.GetLanguageCode()),
      _isManualLanguage(*preferences, "SAVED_LANGUAGE_IS_MANUAL", false) {
    // The members above must be ready by now, since this call reads the files and writes the saved
    // code. The saved code counts only when the app does not detect the language itself.
    LocalizationChange(_appLanguageDefinition.AutoDetectLanguage() ? _appLanguageDefinition.GetLanguageCode()
                                                                   : _savedLanguageCode.Value());
}

void GoogleSheetsLocalizationController::Describe(Fields& fields) {
    fields.Injected(_debugService).InjectedIfBound(_analyticsUserProperties);
}

std::string GoogleSheetsLocalizationController::CurrentRawLanguageCode() const {
    // Until the player has chosen a language, the raw definition decides, even if the app shows
    // another. After that the shown language is used if the raw definition supports it, and
    // otherwise the default.
    if (!_isManualLanguage.Value())
        return _rawLanguageDefinition.GetLanguageCode();
    return _rawLanguageDefinition.IsLanguageSupported(CurrentLanguageCode()) ? CurrentLanguageCode()
                                                                             : DefaultLanguageCode();
}

bool GoogleSheetsLocalizationController::IsArabic() const {
    return std::ranges::count(LocalizationConsts::ArabicLanguageCodes, CurrentLanguageCode()) > 0;
}

bool GoogleSheetsLocalizationController::IsHindi() const {
    return CurrentLanguageCode() == LocalizationConsts::HindiLanguageCode;
}

void GoogleSheetsLocalizationController::LocalizationChange(std::string_view languageCode, bool isManual) {
    // An unsupported code is replaced by the app definition's own, and that one is loaded and
    // saved.
    const std::string code = _appLanguageDefinition.IsLanguageSupported(languageCode)
                                 ? std::string(languageCode)
                                 : _appLanguageDefinition.GetLanguageCode();
    // Never cleared here, so a later automatic change leaves the choice marked as manual.
    if (isManual)
        _isManualLanguage.SetValue(true);
    _currentLanguage = LocalizationLanguage::Load(_files, code);
    _savedLanguageCode.SetValue(code);
    ReportLanguage();
    // Comes last, so that listeners asking for texts get those of the new language.
    OnLocalizationChange(code);
}

void GoogleSheetsLocalizationController::ReportLanguage() const {
    // The service is optional, and in the constructor's call it is not injected yet.
    if (_analyticsUserProperties)
        _analyticsUserProperties->SetPropertyValue(AnalyticsUserPropertyId::Language, CurrentLanguageCode());
}

// `origin` matters only in Hindi, where it selects a separate key. In other languages the plain
// key is used.
std::string GoogleSheetsLocalizationController::GetText(std::string_view key, bool origin) const {
    const std::string tableKey =
        origin && IsHindi() ? LocalizationUtils::GetOriginKey(key) : std::string(key);
    const auto text = _currentLanguage.textValues.find(tableKey);
    if (text == _currentLanguage.textValues.end())
        _debugService->Log(fmt::format("Missing text with key: {}", tableKey), IDebugService::Red);
    else if (!text->second.empty())
        return text->second;

    // Reached for a missing key as well as for an empty text, so a missing key logs two messages.
    // Both give an empty string.
    _debugService->Log(
        fmt::format("Empty localized text with key: {}, languageCode: {}", tableKey, CurrentLanguageCode()),
        IDebugService::Red);
    return {};
}

std::optional<std::string>
GoogleSheetsLocalizationController::GetLocalizedTemplate(std::string_view key) const {
    std::string path =
        fmt::format("{}/{}/{}", LocalizationConsts::TemplatesFolder, CurrentLanguageCode(), key);
    // There is no fallback to another language: without a template for the current one, the caller
    // gets nothing.
    if (Services().HasTemplate(path))
        return path;
    LogError("Missing localized prefab with key: {}, languageCode: {}", key, CurrentLanguageCode());
    return std::nullopt;
}

} // namespace wisp
