/*
 * Holds one loaded text table and answers text queries from it, next to the language settings and
 * two definitions that read the device. The current code and HasText come straight from the loaded
 * table, so both follow when it is replaced. GetLanguageCode instead works from the device and the
 * settings at each call, and so can differ from the current language.
 */
#pragma once

#include "engine/core/Service.h"
#include "framework/core/SerializedPrefs.h"
#include "framework/neighbours/ILocalizationController.h"
#include "localisation/LanguageDefinition.h"
#include "localisation/LocalizationData.h"

namespace wisp {

class IAnalyticsUserProperties;
class IDebugService;

/// Reads the texts from one JSON table for each language, which is what the spreadsheet import writes.
class GoogleSheetsLocalizationController final : public Service,
                                                 public ILocalizationController,
                                                 public IInitializable {
public:
    /// The first table is loaded here, so that every service can read texts while it is being set up.
    GoogleSheetsLocalizationController(const Application* application, const FileManager* files,
                                       Preferences* preferences);

    void Describe(Fields& fields) override;
    void Initialize() override { ReportLanguage(); }

    const std::string& DefaultLanguageCode() const override { return _languagesSettings.defaultLanguageCode; }
    std::string CurrentRawLanguageCode() const override;
    const std::string& CurrentLanguageCode() const override { return _currentLanguage.languageCode; }
    bool IsArabic() const override;
    bool IsHindi() const override;
    std::string GetLanguageCode() const override { return _appLanguageDefinition.GetLanguageCode(); }

    void LocalizationChange(std::string_view languageCode, bool isManual = false) final;

    // A key whose text is empty still counts as present.
    bool HasText(std::string_view key) const override { return _currentLanguage.textValues.contains(key); }
    std::string GetText(std::string_view key, bool origin = false) const override;
    std::optional<std::string> GetLocalizedTemplate(std::string_view key) const override;

private:
    void ReportLanguage() const;

    // Not a constructor argument, so it starts null, and code reached from the constructor must
    // not rely on it.
    IDebugService* _debugService = nullptr;
    IAnalyticsUserProperties* _analyticsUserProperties = nullptr;
    const FileManager& _files;
    LocalizationLanguagesSettings _languagesSettings;
    RawLanguageDefinition _rawLanguageDefinition;
    // Keeps only a reference to its settings, which must outlive it. Members are built in the
    // order of declaration, so _languagesSettings has to stay above.
    AppLanguageDefinition _appLanguageDefinition;
    SerializedPrefsString _savedLanguageCode;
    SerializedPrefsBool _isManualLanguage;
    LocalizationLanguage _currentLanguage;
};

} // namespace wisp
