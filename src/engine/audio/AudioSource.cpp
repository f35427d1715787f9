/*
 * Holds a clip, its settings and at most one Playback, whose destruction silences it. Setters
 * change the source's own settings first and then copy them to the Playback, so they also work
 * before anything plays and carry over to the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/ContentError.h"
#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields.Authored("clip", _authoredClip)
        .Authored("volume", _settings.volume)
        .Authored("pitch", _settings.pitch)
        .Authored("loop", _settings.loop)
        .Authored("playOnActivate", _playOnActivate)
        .Injected(_mixer)
        .Injected(_resources);
}

void AudioSource::OnInjected() {
    // A source may start without a clip and be given one by SetClip.
    if (_authoredClip.empty())
        return;
    _clip = AudioClip::Load(*_resources, _authoredClip);
    if (!_clip)
        throw ContentError(fmt::format("{}: the clip {} is missing or malformed", Name(), _authoredClip));
}

void AudioSource::OnActivate() {
    if (_playOnActivate)
        Play();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetGroup(const AudioGroup* group) {
    _settings.group = group;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    _settings.volume = volume;
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    _settings.pitch = pitch;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    _settings.loop = loop;
    ApplySettings();
}

void AudioSource::SetPaused(bool paused) {
    _settings.paused = paused;
    ApplySettings();
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled())
        return;
    // A pause left from the last sound would otherwise hold the new one at its start.
    _settings.paused = false;
    _playback = _mixer->Play(_clip, _settings);
}

bool AudioSource::IsPlaying() const {
    // A sound that ran out leaves its Playback here, so having one is not enough.
    return _playback && !_playback->HasEnded() && !_settings.paused;
}

void AudioSource::ApplySettings() {
    if (_playback)
        _playback->settings = _settings;
}

} // namespace wisp
