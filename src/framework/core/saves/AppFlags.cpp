/*
 * Answers whether the app has ever been started, from the current record and two older places, and
 * records the first start.
 */
#include "framework/core/saves/AppFlags.h"

#include "engine/storage/Preferences.h"

namespace wisp {

AppFlags::AppFlags(AbstractSavesData& data, const Preferences& preferences, Callback<> save)
    : _data(data), _preferences(preferences), _save(std::move(save)) {
    // The other methods dereference this record without checking it.
    if (!_data.appFlagsData)
        _data.appFlagsData.emplace();
}

bool AppFlags::AppStarted() const {
    // A missing preference reads as 1, thus not started.
    return _data.appFlagsData->appStarted || _data.appStarted ||
           _preferences.GetInt(FirstLaunchPrefsName, 1) == 0;
}

void AppFlags::AppStart() {
    if (AppStarted())
        return;
    _data.appFlagsData->appStarted = true;
    _save();
}

} // namespace wisp
