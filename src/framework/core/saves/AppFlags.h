#pragma once

#include "engine/base/Callback.h"
#include "framework/core/saves/SavesData.h"

#include <string_view>

namespace wisp {

class Preferences;

/// Remembers that the app has been started on this device.
class AppFlags {
public:
    /// Older versions set this preference to 0 on their first launch.
    static constexpr std::string_view FirstLaunchPrefsName = "APP_FIRST_LAUNCH";

    AppFlags(AbstractSavesData& data, const Preferences& preferences, Callback<> save);

    bool AppStarted() const;
    void AppStart();

private:
    AbstractSavesData& _data;
    const Preferences& _preferences;
    Callback<> _save;
};

} // namespace wisp
