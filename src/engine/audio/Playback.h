#pragma once

#include "engine/base/Owner.h"

#include <memory>

namespace wisp {

class AudioClip;
struct AudioGroup;

struct PlaybackSettings {
    /// Without one, only the listener's volume applies.
    const AudioGroup* group = nullptr;
    /// From 0 to 1.
    float volume = 1;
    /// 2 plays twice as fast and an octave higher.
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    /// Heard even while the listener is turned down.
    bool ignoresListener = false;
};

/// One playing of a clip, from AudioMixer::Play. Destroying it stops the sound.
class Playback : public Owner {
public:
    /// Changes are heard from the mixer's next tick.
    PlaybackSettings settings;

    /// Seconds into the clip.
    float Time() const { return static_cast<float>(_time); }
    bool HasEnded() const { return _ended; }

private:
    friend class AudioMixer;

    std::shared_ptr<const AudioClip> _clip;
    double _time = 0;
    bool _ended = false;
};

} // namespace wisp
