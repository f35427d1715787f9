#pragma once

#include "audio/SoundGroup.h"
#include "engine/core/Service.h"
#include "framework/core/SerializedPrefs.h"

#include <array>

namespace wisp {

class SoundManager;

/// The player's switch for each group of sounds, kept in the preferences and applied to the mixer.
class SoundSavedSettings : public Service, public IInitializable {
public:
    static constexpr const char* SfxStatePrefsName = "IS_SFX_ENABLED";
    static constexpr const char* MusicStatePrefsName = "IS_MUSIC_ENABLED";
    static constexpr const char* VoiceStatePrefsName = "IS_VOICE_ENABLED";

    void Describe(Fields& fields) override;
    void Initialize() override { RefreshMixer(); }

    bool IsEnabled(SoundGroup group) const;
    void SetEnabled(SoundGroup group, bool enabled);

private:
    void RefreshMixer();

    SoundManager* _soundManager = nullptr;
    /// By SoundGroup.
    std::array<SerializedPrefsBool, 3> _switches{
        {{SfxStatePrefsName, true}, {MusicStatePrefsName, true}, {VoiceStatePrefsName, true}}};
};

} // namespace wisp
