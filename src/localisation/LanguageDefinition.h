#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wisp {

class Application;
struct LocalizationLanguagesSettings;

/// Finds the device's language in a list of supported ones.
class AbstractLanguageDefinition {
public:
    explicit AbstractLanguageDefinition(const Application& application) : _application(application) {}
    virtual ~AbstractLanguageDefinition() = default;

    virtual std::string DefaultLanguageCode() const = 0;
    virtual bool IsLanguageSupported(std::string_view code) const = 0;
    /// The device's language with its region, like "pt-br".
    virtual std::string GetLanguageWithDialect() const;
    /// The device's bare language, like "pt".
    virtual std::string GetLanguage() const;

    /// The first of those two that is supported, or else the default.
    std::string GetLanguageCode() const;

private:
    const Application& _application;
};

/// The languages that have a text table.
class AppLanguageDefinition : public AbstractLanguageDefinition {
public:
    AppLanguageDefinition(const Application& application, const LocalizationLanguagesSettings& settings)
        : AbstractLanguageDefinition(application), _settings(settings) {}

    std::string DefaultLanguageCode() const override;
    bool IsLanguageSupported(std::string_view code) const override;
    /// Empty if it is not supported, except that Russian stands in for Ukrainian and Belarusian.
    std::string GetLanguage() const override;
    bool AutoDetectLanguage() const;

private:
    const LocalizationLanguagesSettings& _settings;
};

/// The languages by which the servers keep their data.
class RawLanguageDefinition : public AbstractLanguageDefinition {
public:
    static constexpr auto SupportedRawLanguageCodes = std::to_array<std::string_view>(
        {"ru",    "uk",    "be",    "kk",    "en", "en-gb", "en-ca", "ar",    "de", "es",
         "es-mx", "es-cl", "fr",    "fr-ca", "hi", "id",    "it",    "ja",    "ko", "ms",
         "pl",    "pt",    "pt-br", "th",    "tr", "vi",    "zh",    "zh-tw", "he"});

    using AbstractLanguageDefinition::AbstractLanguageDefinition;

    std::string DefaultLanguageCode() const override { return "en"; }
    bool IsLanguageSupported(std::string_view code) const override;
};

} // namespace wisp
