#pragma once

#include "framework/util/DateTime.h"

#include <string>

namespace wisp {

class Fields;
class Preferences;

/// One key of the preferences, with its type and its default. It keeps no value of its own, so entries for
/// one key agree. Either it is given the preferences, or its owner has them injected:
///
///     SerializedPrefsBool _enabled{"IS_SFX_ENABLED", true};
///     void Describe(Fields& fields) override { _enabled.Describe(fields); }
template <class T>
class SerializedPrefsValue {
public:
    SerializedPrefsValue(std::string prefsName, T defaultValue)
        : _prefsName(std::move(prefsName)), _defaultValue(std::move(defaultValue)) {}
    SerializedPrefsValue(Preferences& preferences, std::string prefsName, T defaultValue)
        : _preferences(&preferences), _prefsName(std::move(prefsName)),
          _defaultValue(std::move(defaultValue)) {}

    void Describe(Fields& fields);

    T Value() const;
    void SetValue(const T& value);

private:
    Preferences* _preferences = nullptr;
    std::string _prefsName;
    T _defaultValue;
};

/// Stored as the integer 1 or 0.
using SerializedPrefsBool = SerializedPrefsValue<bool>;
using SerializedPrefsInt = SerializedPrefsValue<int>;
using SerializedPrefsFloat = SerializedPrefsValue<float>;
using SerializedPrefsString = SerializedPrefsValue<std::string>;
/// Stored as a text like "2021.11.01 03.20.00 PM +02:00".
using SerializedPrefsTime = SerializedPrefsValue<DateTime>;

} // namespace wisp
