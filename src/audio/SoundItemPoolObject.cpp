/*
 * Plays one sound at a time on an audio source and goes back to the manager's pool when the sound
 * ends or is stopped. Play stores the key, tag and group, and the broadcasts wired up on
 * activation are matched against them. A routine watches a non-looping sound to its end, while
 * stops and fades go through ChangeSoundVolume. Both ways out lead to ReleaseObject.
 */
#include "audio/SoundItemPoolObject.h"

#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(SoundItemPoolObject);

void SoundItemPoolObject::Describe(Fields& fields) {
    fields.Required("audioSource", _audioSource).Injected(_soundManager);
}

// The pool keeps a player active exactly while it is in use.
void SoundItemPoolObject::OnActivate() {
    Listen(_soundManager->OnStopAllSounds, [this] { Stop(0); });
    Listen(_soundManager->OnStopSoundGroup, [this](SoundGroup group) {
        if (group == _group)
            Stop(0);
    });
    Listen(_soundManager->OnStopSound, [this](SoundKeyType keyType, std::string_view key, float seconds) {
        if (Matches(keyType, key))
            Stop(seconds);
    });
    Listen(_soundManager->OnChangeSoundGroupState, [this](SoundGroup group, bool state) {
        if (group == _group)
            SetVolume(state ? 1 : 0);
    });
    Listen(_soundManager->OnChangeSoundVolume,
           [this](SoundKeyType keyType, std::string_view key, float volume, float seconds) {
               if (Matches(keyType, key))
                   ChangeSoundVolume(volume, seconds);
           });
}

bool SoundItemPoolObject::Matches(SoundKeyType keyType, std::string_view key) const {
    // Any kind of key other than tag is compared with the sound's own key.
    return key == (keyType == SoundKeyType::tag ? _soundTag : _soundKey);
}

void SoundItemPoolObject::Play(const SoundItem& item, SoundGroup group, std::string_view tag, bool isLoop,
                               bool dontDestroyOnLoad, Callback<> callback) {
    _group = group;
    _soundKey = item.soundId;
    _soundTag = tag;
    _callback = std::move(callback);
    _volume = item.volume;
    _dontDestroyOnLoad = dontDestroyOnLoad;

    auto clip = _soundManager->GetClip(_soundKey);
    if (!clip) {
        LogWarning("Start sound with null clip: {}", _soundKey);
        // The player has already been taken from the pool, so it must be given back although
        // nothing was played.
        ReleaseObject();
        return;
    }
    _audioSource->SetGroup(_soundManager->MasterMixer().FindGroup(NameOf(group)));
    _audioSource->SetClip(std::move(clip));
    _audioSource->SetLoop(isLoop);
    // A reused player may still have a relative volume of 0 from the fade that ended its last
    // sound.
    SetVolume(1);
    if (!isLoop)
        Start(WatchEnd());
    _audioSource->Play();
}

Routine SoundItemPoolObject::WatchEnd() {
    co_await Seconds(ClipLength());
    // Catches a source that is still playing after the clip's nominal length.
    while (_audioSource->IsPlaying())
        co_await EndOfFrame();

    // Released first, so that the callback finds the sound gone and can start the next.
    const Callback<> callback = _callback;
    // This clears _callback, which is why the copy above is taken first.
    ReleaseObject();
    callback();
}

void SoundItemPoolObject::Stop(float seconds) {
    ChangeSoundVolume(0, seconds, {this, &SoundItemPoolObject::ReleaseObject});
}

void SoundItemPoolObject::ChangeSoundVolume(float volume, float seconds, const Callback<>& callback) {
    // Without a fade the callback runs inside this call, so Stop(0) has released the player by the
    // time it returns.
    if (seconds <= 0) {
        SetVolume(volume);
        callback();
        return;
    }
    TweenValue(Volume(), volume, seconds, [this](float value) { SetVolume(value); }).OnComplete(callback);
}

void SoundItemPoolObject::ReleaseObject() {
    // A fade that outlived its sound would quieten, and then stop, this player's next one.
    KillTweens();
    _callback = nullptr;
    _audioSource->SetClip(nullptr);
    _soundManager->ReleaseSound(*this);
}

float SoundItemPoolObject::ClipLength() const {
    return _audioSource->Clip() ? _audioSource->Clip()->Length() : 0;
}

void SoundItemPoolObject::SetVolume(float volume) {
    _relativeVolume = volume;
    // The argument scales the table's volume: an entry at 0.5 faded to 0.4 plays at 0.2.
    _audioSource->SetVolume(_volume * volume);
}

} // namespace wisp
