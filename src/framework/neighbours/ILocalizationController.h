#pragma once

#include "engine/base/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace wisp {

/// The app's language and its texts. Language codes are in lower case, like "en" or "pt-br".
class ILocalizationController {
public:
    /// With the language's code, also when the current language is applied again.
    Event<const std::string&> OnLocalizationChange;

    virtual ~ILocalizationController() = default;

    virtual const std::string& DefaultLanguageCode() const = 0;
    /// The player's language among the wider list by which the servers keep their data.
    virtual std::string CurrentRawLanguageCode() const = 0;
    virtual const std::string& CurrentLanguageCode() const = 0;
    virtual bool IsArabic() const = 0;
    virtual bool IsHindi() const = 0;
    /// The supported language that suits the device, whichever is current.
    virtual std::string GetLanguageCode() const = 0;

    /// An unsupported code stands for the device's language.
    virtual void LocalizationChange(std::string_view languageCode, bool isManual = false) = 0;

    virtual bool HasText(std::string_view key) const = 0;
    /// Empty, and logged, for an unknown key. `origin` asks for plain Unicode, for dialogs, notifications
    /// and mails, where the table holds a display font's glyph codes.
    virtual std::string GetText(std::string_view key, bool origin = false) const = 0;
    /// The path of the current language's template of that name; none, and logged, if there is none.
    virtual std::optional<std::string> GetLocalizedTemplate(std::string_view key) const = 0;
};

} // namespace wisp
