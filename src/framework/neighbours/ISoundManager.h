#pragma once

#include "engine/base/Callback.h"

#include <string_view>

namespace wisp {

/// Whether a request names playing sounds by their key in the sound table or by the tag they were given.
enum class SoundKeyType { key, tag };

/// What the framework asks of the sound service. A key that cannot be played is silent, and its callback
/// never runs.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    /// The callback runs when the sound has played to its end, and not when it is stopped.
    virtual void PlaySfx(std::string_view key, std::string_view tag = {}, Callback<> callback = {},
                         bool isLoop = false, bool dontDestroyOnLoad = false) = 0;
    /// Fades out every playing sound that matches.
    virtual void StopSound(SoundKeyType keyType, std::string_view key, float seconds = 0) = 0;
    /// A volume of 1 is the one that the sound table gives.
    virtual void ChangeSoundVolume(SoundKeyType keyType, std::string_view key, float volume,
                                   float seconds) = 0;
};

} // namespace wisp
