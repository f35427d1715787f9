#pragma once

#include "engine/base/Event.h"
#include "framework/core/saves/SavesData.h"

namespace wisp {

class VibrationSettings {
public:
    /// After the switch has been saved.
    Event<> OnVibrationStateChanged;

    VibrationSettings(UserSettingsData& data, Callback<> save) : _data(data), _save(std::move(save)) {}

    bool VibrationEnabled() const { return _data.vibrationEnabled; }
    void SetVibrationState(bool state) {
        _data.vibrationEnabled = state;
        _save();
        OnVibrationStateChanged();
    }

private:
    UserSettingsData& _data;
    Callback<> _save;
};

/// The settings in the save file. Those of sound and language are preferences.
class UserSettings {
public:
    UserSettings(UserSettingsData& data, Callback<> save) : _vibration(data, std::move(save)) {}

    wisp::VibrationSettings& VibrationSettings() { return _vibration; }

private:
    wisp::VibrationSettings _vibration;
};

} // namespace wisp
