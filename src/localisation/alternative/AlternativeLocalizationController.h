#pragma once

#include "engine/core/Service.h"
#include "framework/neighbours/ILocalizationController.h"
#include "localisation/alternative/LanguageLibrary.h"

namespace wisp {

class Application;
class Preferences;

/// A simpler controller over a LanguageLibrary, for a build that binds it in place of the usual one.
class AlternativeLocalizationController : public Service, public ILocalizationController {
public:
    AlternativeLocalizationController(const Application* application, const FileManager* files,
                                      Preferences* preferences);

    const std::string& DefaultLanguageCode() const override { return _library.DefaultLanguage(); }
    std::string CurrentRawLanguageCode() const override { return CurrentLanguageCode(); }
    const std::string& CurrentLanguageCode() const final { return _library.LoadedLanguage(); }
    bool IsArabic() const override;
    bool IsHindi() const override;
    /// Not available: throws a std::logic_error.
    std::string GetLanguageCode() const override;
    /// Ignores a language that is not supported.
    void LocalizationChange(std::string_view languageCode, bool isManual = false) override;

    bool HasText(std::string_view key) const override { return _library.Find(key) != nullptr; }
    std::string GetText(std::string_view key, bool origin = false) const override;
    std::optional<std::string> GetLocalizedTemplate(std::string_view key) const override;

private:
    void DetectLanguage();
    /// The language that speakers of the device's are likely to read; empty if there is none.
    std::string_view KindredLanguage() const;

    const Application& _application;
    Preferences& _preferences;
    LanguageLibrary _library;
};

} // namespace wisp
