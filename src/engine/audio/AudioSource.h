#pragma once

#include "engine/audio/Playback.h"
#include "engine/core/Component.h"

namespace wisp {

class AudioMixer;
class Resources;

/// Plays one clip at a time, by the unscaled clock. It stops when it is deactivated.
///
/// A template may give its `clip` (a resource path), `volume`, `pitch`, `loop` and `playOnActivate`.
class AudioSource : public Component {
public:
    AudioSource() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    const AudioGroup* Group() const { return _settings.group; }
    void SetGroup(const AudioGroup* group);
    float Volume() const { return _settings.volume; }
    void SetVolume(float volume);
    float Pitch() const { return _settings.pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return _settings.loop; }
    void SetLoop(bool loop);

    /// Plays the clip from its start. Without a clip, or while inactive, it does nothing.
    void Play();
    void Stop() { _playback.reset(); }
    void SetPaused(bool paused);

    /// False while this source is paused, but not while the whole app is.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const { return _playback ? _playback->Time() : 0; }

private:
    void OnInjected() override;
    void OnActivate() override;
    void OnDeactivate() override { Stop(); }

    void ApplySettings();

    AudioMixer* _mixer = nullptr;
    Resources* _resources = nullptr;
    std::string _authoredClip;
    bool _playOnActivate = false;
    PlaybackSettings _settings;
    std::shared_ptr<const AudioClip> _clip;
    std::unique_ptr<Playback> _playback;
};

} // namespace wisp
