#pragma once

#include "audio/SoundGroup.h"
#include "audio/SoundItem.h"
#include "engine/core/Component.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"

#include <map>
#include <memory>

namespace wisp {

class AudioClip;
class AudioMixer;
class IAssetBundleHolder;
class ILocalizationController;
class LevelChanger;
class Resources;
class SoundItemPoolObject;
class SoundSavedSettings;
template <class T>
class GenericPool;

/// Plays the sounds of the sound table by key. A change of scene stops them, unless they were started with
/// `dontDestroyOnLoad`.
///
/// A callback runs when its sound has played to the end: never for one that is stopped, loops, or cannot be
/// played. Voice lines are asked of the VoiceManager, whose callbacks always run.
class SoundManager : public Component, public ISoundManager {
public:
    static constexpr std::string_view MusicTag = "music";
    static constexpr std::string_view VoiceTag = IVoiceManager::VoiceTag;
    static constexpr std::string_view MasterMixerPath = "Sounds/MasterMixer";
    static constexpr std::string_view SoundsFolderPath = "Resources/Sounds";

    // The broadcasts to the players that are in use.
    Event<> OnStopAllSounds;
    Event<SoundGroup> OnStopSoundGroup;
    /// The kind of key, the key, the seconds of the fade.
    Event<SoundKeyType, std::string_view, float> OnStopSound;
    Event<SoundGroup, bool> OnChangeSoundGroupState;
    /// The kind of key, the key, the volume, the seconds of the fade.
    Event<SoundKeyType, std::string_view, float, float> OnChangeSoundVolume;

    SoundManager();
    ~SoundManager() override;

    void Describe(Fields& fields) override;

    void PlaySound(std::string_view key, SoundGroup group, std::string_view tag, bool isLoop,
                   bool dontDestroyOnLoad, Callback<> callback);
    void PlaySfx(std::string_view key, std::string_view tag = {}, Callback<> callback = {},
                 bool isLoop = false, bool dontDestroyOnLoad = false) override;
    /// Only for the VoiceManager.
    void PlayVoice(std::string_view key, std::string_view tag = VoiceTag, Callback<> callback = {});
    /// In a loop.
    void PlayMusic(std::string_view key);

    void StopSound(SoundKeyType keyType, std::string_view key, float seconds = 0) override;
    /// Not for Voice: the VoiceManager would go on waiting for its line.
    void StopSoundGroup(SoundGroup group);
    void StopAll() { OnStopAllSounds(); }
    void ChangeSoundVolume(SoundKeyType keyType, std::string_view key, float volume, float seconds) override;

    // The player's switches, which are saved. A group that is off plays on unheard.
    bool GetSoundGroupState(SoundGroup group) const;
    void SetSoundGroupState(SoundGroup group, bool state);
    /// Answers the new state.
    bool SwitchSoundGroupState(SoundGroup group);
    bool SoundsEnabled() const { return GetSoundGroupState(SoundGroup::Sfx); }
    bool MusicEnabled() const { return GetSoundGroupState(SoundGroup::Music); }
    bool VoiceEnabled() const { return GetSoundGroupState(SoundGroup::Voice); }
    void SetSoundsEnabled(bool enabled) { SetSoundGroupState(SoundGroup::Sfx, enabled); }
    void SetMusicEnabled(bool enabled) { SetSoundGroupState(SoundGroup::Music, enabled); }
    void SetVoiceEnabled(bool enabled) { SetSoundGroupState(SoundGroup::Voice, enabled); }

    bool IsPlayed(std::string_view key) const { return GetActiveSound(key) != nullptr; }
    bool IsPlayedTag(std::string_view tag) const;
    bool IsPlayedGroup(SoundGroup group) const;
    /// In seconds; 0 for a key that cannot be played.
    float GetClipLength(std::string_view key);
    /// Whether the key can be played in the current language. The clip stays loaded for its playing.
    bool IsClipExists(std::string_view key);

    AudioMixer& MasterMixer() const { return *_mixer; }

private:
    friend class SoundItemPoolObject;

    using Clip = std::shared_ptr<const AudioClip>;

    struct Entry {
        SoundItem item;
        /// Null while it is not cached.
        Clip clip;
    };

    void OnCreate() override;
    void OnActivate() override;

    void StartLoadHandler(LevelId nextLevel);
    void EndLoadHandler(LevelId level);
    void LocalizationChangeHandler();

    Clip GetClip(std::string_view key);
    Clip LoadAudioClip(const SoundItem& item) const;
    std::string GetPath(const std::string& path, bool withDefaultLanguage = false) const;
    SoundItemPoolObject* GetActiveSound(std::string_view key) const;
    void ReleaseSound(SoundItemPoolObject& player);

    AudioMixer* _mixer = nullptr;
    Resources* _resources = nullptr;
    FileManager* _files = nullptr;
    ILocalizationController* _localizationController = nullptr;
    LevelChanger* _levelChanger = nullptr;
    SoundSavedSettings* _savedSettings = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    IAssetBundleHolder* _assetBundleHolder = nullptr;

    std::map<std::string, Entry, std::less<>> _sounds;
    std::unique_ptr<GenericPool<SoundItemPoolObject>> _soundItemPool;
};

} // namespace wisp
