/*
 * Keeps a saved switch for each sound group and turns the switches into mixer volumes. Changing
 * one rewrites the volumes of all groups.
 */
#include "audio/SoundSavedSettings.h"

#include "audio/SoundManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Core.h"

namespace wisp {

void SoundSavedSettings::Describe(Fields& fields) {
    fields.Injected(_soundManager);
    for (SerializedPrefsBool& entry : _switches)
        entry.Describe(fields);
}

bool SoundSavedSettings::IsEnabled(SoundGroup group) const {
    // The name is checked first, so a value outside the enum does not reach at(), which would
    // throw.
    return NameOf(group).empty() || _switches.at(static_cast<size_t>(group)).Value();
}

void SoundSavedSettings::SetEnabled(SoundGroup group, bool enabled) {
    if (NameOf(group).empty())
        return;
    _switches.at(static_cast<size_t>(group)).SetValue(enabled);
    RefreshMixer();
}

void SoundSavedSettings::RefreshMixer() {
    // For Music the mixer parameter is "MusicVolume": 0 decibels when on, the silent level when
    // off.
    for (const SoundGroup group : EnumValues<SoundGroup>())
        _soundManager->MasterMixer().SetExposedVolume(fmt::format("{}Volume", NameOf(group)),
                                                      IsEnabled(group) ? 0 : AudioMixer::SilentDecibels);
}

} // namespace wisp
