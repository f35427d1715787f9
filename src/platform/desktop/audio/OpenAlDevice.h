#pragma once

#include "engine/audio/IAudioDevice.h"

#include <vector>

namespace wisp {

class DecodingThread;
class OpenAlContext;

/// Sound through OpenAL. Every clip is streamed, so a long one costs no more than a short one.
class OpenAlDevice : public IAudioDevice {
public:
    /// The desktop's speakers; null when there are none.
    static std::unique_ptr<OpenAlDevice> OpenSpeakers();

    explicit OpenAlDevice(std::unique_ptr<OpenAlContext> context);
    ~OpenAlDevice() override;

    std::unique_ptr<IVoice> CreateVoice(std::unique_ptr<IAudioStream> stream) override;

protected:
    std::unique_ptr<OpenAlContext> _context;

private:
    std::unique_ptr<DecodingThread> _decoding;
};

/// The same mix, given to the caller in place of the speakers.
class OpenAlLoopback : public OpenAlDevice {
public:
    OpenAlLoopback();

    /// The next frames of the mix. The device's time passes only here.
    std::vector<AudioFrame> Render(size_t frameCount);
};

} // namespace wisp
