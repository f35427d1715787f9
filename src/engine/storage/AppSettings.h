#pragma once

#include "engine/base/Json.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wisp {

class Resources;
struct LaunchOptions;

/// How this run of the app is set up. The shipped file declares every key:
///
///     "reachability": { "default": "local", "choices": ["none", "carrier", "local"], "about": "..." }
///
/// The default gives the key its type: true or false, whole number, number or text. The data folder's file,
/// a plain object of keys and values, overrides the defaults, and `--set` overrides both.
class AppSettings {
public:
    static constexpr std::string_view ShippedFile = "Configs/AppSettings.json";
    static constexpr std::string_view UserFile = "settings.json";

    /// Throws a UsageError for an unknown key or a bad value.
    AppSettings(const Resources& resources, const LaunchOptions& options);

    /// Asking for a key that is not declared, or is declared with another type, throws a std::logic_error.
    bool GetBool(std::string_view key) const;
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    const std::string& GetString(std::string_view key) const;

    /// Changes a setting for the rest of the run, as `--set` would have. Throws a UsageError.
    void Set(std::string_view key, std::string_view text);

private:
    struct Setting {
        std::variant<bool, int, float, std::string> value;
        std::vector<std::string> choices;

        bool Accept(const Json& json);
        std::string Expectation() const;
    };

    template <class T>
    const T& Get(std::string_view key) const;
    void Declare(const std::string& shippedText);
    void ReadUserFile(const std::filesystem::path& file);
    void Assign(std::string_view key, const Json& value, std::string_view origin);

    std::map<std::string, Setting, std::less<>> _settings;
};

} // namespace wisp
