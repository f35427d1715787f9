#pragma once

#include "engine/base/Event.h"
#include "localisation/LocalizationData.h"

namespace wisp {

/// The text tables by language code, one of which is loaded: at first the default language's.
class LanguageLibrary {
public:
    Event<> OnChangeLanguage;

    explicit LanguageLibrary(const FileManager& files);

    const std::string& DefaultLanguage() const { return _settings.defaultLanguageCode; }
    const std::string& LoadedLanguage() const { return _loaded.languageCode; }
    bool IsSupported(std::string_view code) const;
    /// False, with nothing changed, for a language that it does not have.
    bool ChangeLanguage(std::string_view code);
    /// Null for an unknown key.
    const std::string* Find(std::string_view key) const;
    std::string TemplatePath(std::string_view key) const;

private:
    const FileManager& _files;
    LocalizationLanguagesSettings _settings;
    LocalizationLanguage _loaded;
};

} // namespace wisp
