#pragma once

#include "engine/audio/Playback.h"
#include "engine/base/Event.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wisp {

class IAudioDevice;
class Resources;

/// Sounds that share a volume.
struct AudioGroup {
    std::string name;
    /// The name under which the volume can be set.
    std::string exposedVolume;
    float decibels = 0;
};

/// Everything that sounds. It keeps each sound's time by the engine's unscaled clock, so sounds end at the
/// same frame with or without a device.
class AudioMixer {
public:
    /// A group at or below this volume is silent.
    static constexpr float SilentDecibels = -80;

    /// Raised for every sound that is started, heard or not.
    Event<const AudioClip&> OnPlay;

    /// With no device all is silent. The device must outlive the mixer.
    explicit AudioMixer(IAudioDevice* device);
    ~AudioMixer();

    /// Adds the groups listed in the resource `path`.json, each as
    /// `{ "name": "Sfx", "exposedVolume": "SfxVolume" }`. False when it is missing; a malformed one throws a
    /// ContentError.
    bool LoadGroups(const Resources& resources, std::string_view path);
    /// Null for an unknown name. A group lives as long as the mixer.
    const AudioGroup* FindGroup(std::string_view name) const;
    /// False when no group exposes its volume under that name.
    bool SetExposedVolume(std::string_view name, float decibels);
    std::optional<float> ExposedVolume(std::string_view name) const;

    /// A factor from 0 to 1 on all sound.
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume) { _listenerVolume = volume; }

    /// Holds every sound where it is, at once: for while the app is paused.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    [[nodiscard]] std::unique_ptr<Playback> Play(std::shared_ptr<const AudioClip> clip,
                                                 const PlaybackSettings& settings = {},
                                                 float startSeconds = 0);

    /// At the end of a frame: tells the device what the frame changed, and moves every sound on.
    void Tick(float unscaledSeconds);

private:
    struct Channel;

    void Drive(Channel& channel);
    void Advance(Channel& channel, float seconds);

    IAudioDevice* _device;
    std::list<AudioGroup> _groups;
    std::vector<Channel> _channels;
    float _listenerVolume = 1;
    bool _paused = false;
};

} // namespace wisp
