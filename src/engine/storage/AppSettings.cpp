/*
 * Builds a table of typed settings in three layers and answers typed lookups from it. The shipped
 * declarations create the entries and fix their types; the user's file and then the launch options
 * may only change values of entries that exist. Both of these layers go through Assign, which
 * words the errors, and Accept, which checks type and choices. A bad declaration is a
 * ContentError, a bad user value a UsageError, and a wrong lookup in the code a logic_error.
 */
#include "engine/storage/AppSettings.h"

#include "engine/base/ContentError.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "engine/storage/LaunchOptions.h"
#include "engine/storage/UsageError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace wisp {
namespace {

/// Quoted and escaped, so that whatever the user typed stays on one line.
std::string Shown(const Json& value) {
    // Only arrays and objects are structured, so "an" fits both names.
    if (value.is_structured())
        return fmt::format("an {}", value.type_name());
    // Invalid UTF-8 is replaced, because a strict dump would throw while the error message is
    // being built.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

// Stores the value only if it fits the type already held, so a setting never changes type; a
// refused value leaves the old one in place. The comparison with get<int> catches overflow:
// 3000000000 does not survive the conversion to a 32-bit int and is refused. A float setting also
// takes whole numbers, but an int setting refuses 2.0.
bool AppSettings::Setting::Accept(const Json& json) {
    if (std::holds_alternative<bool>(value) && json.is_boolean())
        value = json.get<bool>();
    else if (std::holds_alternative<int>(value) && json.is_number_integer() && json == json.get<int>())
        value = json.get<int>();
    else if (std::holds_alternative<float>(value) && json.is_number())
        value = json.get<float>();
    else if (std::holds_alternative<std::string>(value) && json.is_string() &&
             (choices.empty() || std::ranges::count(choices, json.get<std::string>()) > 0))
        value = json.get<std::string>();
    else
        return false;
    return true;
}

std::string AppSettings::Setting::Expectation() const {
    // Indexed by the variant's alternative, so the order must match that of the types in `value`.
    constexpr const char* TypeNames[] = {"true or false", "a whole number", "a number", "a text"};
    return choices.empty() ? TypeNames[value.index()] : fmt::format("one of {}", fmt::join(choices, ", "));
}

// The order matters: Assign refuses keys that Declare has not added, and later layers overwrite
// earlier ones.
AppSettings::AppSettings(const Resources& resources, const LaunchOptions& options) {
    Declare(resources.Read(ShippedFile));
    ReadUserFile(options.dataFolder / UserFile);
    for (const auto& [key, text] : options.settings)
        Set(key, text);
}

template <class T>
const T& AppSettings::Get(std::string_view key) const {
    const auto found = _settings.find(key);
    // An unknown key and a key of another type both end as null, and so share one error.
    const T* value = found == _settings.end() ? nullptr : std::get_if<T>(&found->second.value);
    if (!value)
        throw std::logic_error(fmt::format("{} declares no setting \"{}\" of that type", ShippedFile, key));
    return *value;
}

bool AppSettings::GetBool(std::string_view key) const {
    return Get<bool>(key);
}

int AppSettings::GetInt(std::string_view key) const {
    return Get<int>(key);
}

float AppSettings::GetFloat(std::string_view key) const {
    return Get<float>(key);
}

const std::string& AppSettings::GetString(std::string_view key) const {
    return Get<std::string>(key);
}

void AppSettings::Set(std::string_view key, std::string_view text) {
    const auto found = _settings.find(key);
    // A text setting takes the text as typed, so 5 becomes "5" and needs no quotes. For the others
    // the text is read as JSON; what does not parse, such as yes for a switch, stays a text, which
    // Accept then refuses with a readable message.
    const bool wantsText =
        found != _settings.end() && std::holds_alternative<std::string>(found->second.value);
    Assign(key, wantsText || !Json::accept(text) ? Json(text) : Json::parse(text), "--set");
}

void AppSettings::Declare(const std::string& shippedText) {
    try {
        const Json declarations = Json::parse(shippedText);
        for (const auto& [key, declaration] : declarations.items()) {
            const Json& initial = declaration.at("default");
            Setting setting{.choices = declaration.value("choices", std::vector<std::string>())};
            // Picks the alternative that Accept will then hold to: 1.0 declares a float and 1 an
            // int. With no match the variant stays a bool, its first alternative, so a default of
            // null or a list fails below.
            if (initial.is_string())
                setting.value = std::string();
            else if (initial.is_number_float())
                setting.value = 0.0f;
            else if (initial.is_number())
                setting.value = 0;
            // This also refuses a default that is missing from its own choices.
            if (!setting.Accept(initial))
                throw ContentError(fmt::format("{}: \"{}\" has a bad default", ShippedFile, key));
            _settings[key] = std::move(setting);
        }
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", ShippedFile, error.what()));
    }
}

void AppSettings::ReadUserFile(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
        return;
    const auto text = ReadFile(file);
    if (!text)
        throw UsageError(fmt::format("{}: cannot be read", file.string()));
    // With exceptions off, broken JSON gives a discarded value, which is no object, so one check
    // covers both cases.
    const Json values = Json::parse(*text, nullptr, false);
    if (!values.is_object())
        throw UsageError(fmt::format("{}: not a JSON object of settings", file.string()));
    for (const auto& [key, value] : values.items())
        Assign(key, value, file.string());
}

void AppSettings::Assign(std::string_view key, const Json& value, std::string_view origin) {
    const auto found = _settings.find(key);
    if (found == _settings.end())
        throw UsageError(fmt::format("{}: there is no setting {} (resources/{} lists them)", origin,
                                     Shown(key), ShippedFile));
    if (!found->second.Accept(value))
        throw UsageError(
            fmt::format("{}: {} must be {}, not {}", origin, key, found->second.Expectation(), Shown(value)));
}

} // namespace wisp
