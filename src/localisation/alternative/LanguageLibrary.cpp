/*
 * Keeps one language's text table in memory and swaps it whole for another on request. The
 * settings decide which codes are accepted, and texts and template paths follow whichever table is
 * loaded.
 */
#include "localisation/alternative/LanguageLibrary.h"

#include "localisation/LocalizationConsts.h"

#include <algorithm>
#include <fmt/core.h>

namespace wisp {

// DefaultLanguage reads _settings, so that member must be declared, and thus built, before
// _loaded.
LanguageLibrary::LanguageLibrary(const FileManager& files)
    : _files(files), _settings(LocalizationLanguagesSettings::Load(files)),
      _loaded(LocalizationLanguage::Load(files, DefaultLanguage())) {}

bool LanguageLibrary::IsSupported(std::string_view code) const {
    return std::ranges::count(_settings.supportedLanguages, code) > 0;
}

bool LanguageLibrary::ChangeLanguage(std::string_view code) {
    if (!IsSupported(code))
        return false;
    _loaded = LocalizationLanguage::Load(_files, std::string(code));
    // Raised after the swap, so that listeners already read the new texts. Choosing the loaded
    // language again reloads it and raises this too.
    OnChangeLanguage();
    return true;
}

// The pointer leads into the loaded table, so it must not be kept across a ChangeLanguage.
const std::string* LanguageLibrary::Find(std::string_view key) const {
    const auto text = _loaded.textValues.find(key);
    return text == _loaded.textValues.end() ? nullptr : &text->second;
}

std::string LanguageLibrary::TemplatePath(std::string_view key) const {
    return fmt::format("{}/{}/{}", LocalizationConsts::TemplatesFolder, LoadedLanguage(), key);
}

} // namespace wisp
