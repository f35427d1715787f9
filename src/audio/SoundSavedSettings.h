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

    /// A value that is no group is always on.
    bool IsEnabled(SoundGroup group) const;
    void SetEnabled(SoundGroup group, bool enabled);

    bool SfxEnabled() const { return IsEnabled(SoundGroup::Sfx); }
    bool MusicEnabled() const { return IsEnabled(SoundGroup::Music); }
    bool VoiceEnabled() const { return IsEnabled(SoundGroup::Voice); }
    void SetSfxEnabled(bool enabled) { SetEnabled(SoundGroup::Sfx, enabled); }
    void SetMusicEnabled(bool enabled) { SetEnabled(SoundGroup::Music, enabled); }
    void SetVoiceEnabled(bool enabled) { SetEnabled(SoundGroup::Voice, enabled); }

private:
    void RefreshMixer();

    SoundManager* _soundManager = nullptr;
    /// By SoundGroup.
    std::array<SerializedPrefsBool, 3> _switches{
        {{SfxStatePrefsName, true}, {MusicStatePrefsName, true}, {VoiceStatePrefsName, true}}};
};

} // namespace wisp
