#pragma once

#include "audio/SoundGroup.h"
#include "engine/core/Component.h"
#include "framework/neighbours/ISoundManager.h"

namespace wisp {

class AudioSource;
class SoundManager;
struct SoundItem;

/// One of the sound service's players. While it is in use it listens to the service's broadcasts, and obeys
/// those that mean its sound.
class SoundItemPoolObject : public Component {
public:
    SoundItemPoolObject() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    void Play(const SoundItem& item, SoundGroup group, std::string_view tag, bool isLoop,
              bool dontDestroyOnLoad, Callback<> callback);
    /// Fades out. The sound's callback runs only if the clip ends before the fade does.
    void Stop(float seconds);
    void ChangeSoundVolume(float volume, float seconds, const Callback<>& callback = {});
    /// Falls silent at once, forgets its callback and returns to the pool.
    void ReleaseObject();

    const std::string& SoundKey() const { return _soundKey; }
    const std::string& SoundTag() const { return _soundTag; }
    SoundGroup Group() const { return _group; }
    bool DontDestroyOnLoad() const { return _dontDestroyOnLoad; }
    float ClipLength() const;
    /// Against the volume in the sound table.
    float Volume() const { return _relativeVolume; }
    void SetVolume(float volume);

private:
    void OnActivate() override;

    bool Matches(SoundKeyType keyType, std::string_view key) const;
    Routine WatchEnd();

    SoundManager* _soundManager = nullptr;
    Handle<AudioSource> _audioSource;
    Callback<> _callback;
    std::string _soundKey;
    std::string _soundTag;
    SoundGroup _group = SoundGroup::Sfx;
    bool _dontDestroyOnLoad = false;
    float _volume = 1;
    float _relativeVolume = 1;
};

} // namespace wisp
