/*
 * Reads and writes single preference entries, with the stored form picked at compile time from the
 * value's type. Integers and bools share the integer form, while times travel as text through a
 * formatter and a parser that must stay mirror images, since a later run reads what an earlier one
 * wrote. Both directions go straight to the preferences, which must have been given or injected
 * before the first use.
 */
#include "framework/core/SerializedPrefs.h"

#include "engine/core/Fields.h"
#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <cstdio>

namespace wisp {

namespace {

constexpr int HalfDayHours = 12;

std::string FormatTime(const DateTime& time) {
    const DateTime::Parts parts = time.ToParts();
    // Midnight and noon both give 0 here and are written as 12: 00:05 becomes "12.05 AM" and 12:05
    // becomes "12.05 PM".
    const int hour = parts.hour % HalfDayHours;
    return fmt::format("{:04}.{:02}.{:02} {:02}.{:02}.{:02} {} {}", parts.year, parts.month, parts.day,
                       hour == 0 ? HalfDayHours : hour, parts.minute, parts.second,
                       parts.hour < HalfDayHours ? "AM" : "PM", time.OffsetText());
}

std::optional<DateTime> ParseTime(const std::string& text) {
    DateTime::Parts parts;
    char half[2] = {};
    int length = 0;
    // %n stores the count of characters read only once everything before it has matched, so a
    // length of 0 marks malformed text. Otherwise it is where the offset begins.
    std::sscanf(text.c_str(), "%4d.%2d.%2d %2d.%2d.%2d %1[AP]M %n", &parts.year, &parts.month, &parts.day,
                &parts.hour, &parts.minute, &parts.second, half, &length);
    const std::optional<int> offset = DateTime::ParseOffset(text.substr(static_cast<size_t>(length)));
    if (length == 0 || !offset)
        return std::nullopt;
    // The inverse of FormatTime: 12 AM gives 0, 12 PM gives 0 + 12 = 12, and 03 PM gives 3 + 12 =
    // 15.
    parts.hour = parts.hour % HalfDayHours + (half[0] == 'P' ? HalfDayHours : 0);
    return DateTime::FromParts(parts, *offset);
}

} // namespace

template <class T>
void SerializedPrefsValue<T>::Describe(Fields& fields) {
    fields.Injected(_preferences);
}

template <class T>
T SerializedPrefsValue<T>::Value() const {
    // A bool is integral too and takes this branch; a stored number other than 0 reads as true. In
    // the last branch, text that ParseTime rejects yields the default.
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(_preferences->GetInt(_prefsName, _defaultValue));
    else if constexpr (std::is_same_v<T, float>)
        return _preferences->GetFloat(_prefsName, _defaultValue);
    else if constexpr (std::is_same_v<T, std::string>)
        return _preferences->GetString(_prefsName, _defaultValue);
    else
        return ParseTime(_preferences->GetString(_prefsName)).value_or(_defaultValue);
}

template <class T>
void SerializedPrefsValue<T>::SetValue(const T& value) {
    if constexpr (std::is_integral_v<T>)
        _preferences->SetInt(_prefsName, value);
    else if constexpr (std::is_same_v<T, float>)
        _preferences->SetFloat(_prefsName, value);
    else if constexpr (std::is_same_v<T, std::string>)
        _preferences->SetString(_prefsName, value);
    else
        _preferences->SetString(_prefsName, FormatTime(value));
}

// The members are defined in this file, so a type without a line here compiles elsewhere but fails
// to link.
template class SerializedPrefsValue<bool>;
template class SerializedPrefsValue<int>;
template class SerializedPrefsValue<float>;
template class SerializedPrefsValue<std::string>;
template class SerializedPrefsValue<DateTime>;

} // namespace wisp
