#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace wisp {

/// All sound is stereo at this many frames a second.
inline constexpr int AudioRate = 48000;

/// What a device decodes in the frame that starts a voice, before its own thread takes over: a clip keeps
/// this much of its start decoded once it has played.
inline constexpr size_t FramesToStart = AudioRate / 25;

struct AudioFrame {
    int16_t left = 0;
    int16_t right = 0;

    bool operator==(const AudioFrame&) const = default;
};

/// A sound, decoded a piece at a time.
class IAudioStream {
public:
    virtual ~IAudioStream() = default;

    /// How many frames it gave, which may be fewer than asked. None means the end; so does damage, which is
    /// logged.
    virtual size_t Read(std::span<AudioFrame> frames) = 0;
    virtual void Seek(double seconds) = 0;
};

/// One stream on its way to the speakers. It starts with its first update and stops when it is destroyed.
class IVoice {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    virtual ~IVoice() = default;

    /// Also keeps the device fed, so it is called every frame.
    virtual void Update(const Controls& controls) = 0;
};

/// The speakers. They only follow: what plays and when it ends is the AudioMixer's business.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Null when the device has no voice left. A voice must not outlive its device.
    virtual std::unique_ptr<IVoice> CreateVoice(std::unique_ptr<IAudioStream> stream) = 0;
};

} // namespace wisp
