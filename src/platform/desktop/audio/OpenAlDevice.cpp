#include "platform/desktop/audio/OpenAlDevice.h"

#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace wisp {

/// An open device and its one context.
class OpenAlContext {
public:
    /// Takes over the device, which may be null.
    OpenAlContext(ALCdevice* device, const ALCint* attributes)
        : _device(device, alcCloseDevice),
          _context(device ? alcCreateContext(device, attributes) : nullptr, alcDestroyContext) {}

    bool IsOpen() const { return _context != nullptr; }
    ALCdevice* Device() const { return _device.get(); }

    /// OpenAL's calls go to whichever context was made current last.
    void MakeCurrent() const {
        if (alcGetCurrentContext() != _context.get())
            alcMakeContextCurrent(_context.get());
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context;
};

namespace {

constexpr size_t FramesPerBuffer = AudioRate / 10;
/// A second of sound is queued ahead, which outlasts the longest frame: a scene load.
constexpr size_t BufferCount = 10;
/// The queue fills over several frames, so that starting a sound costs none of them much.
constexpr int BuffersPerUpdate = 3;

class StreamingVoice : public IVoice {
public:
    StreamingVoice(const OpenAlContext& context, ALuint source, std::unique_ptr<IAudioStream> stream)
        : _context(context), _source(source), _stream(std::move(stream)) {
        alGenBuffers(BufferCount, _buffers.data());
        _idleBuffers.assign(_buffers.begin(), _buffers.end());
        // Left goes to left and right to right, with no pretence of a room.
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ~StreamingVoice() override {
        _context.MakeCurrent();
        alDeleteSources(1, &_source);
        alDeleteBuffers(BufferCount, _buffers.data());
    }

    void Update(const Controls& controls) override {
        _context.MakeCurrent();
        alSourcef(_source, AL_GAIN, controls.gain);
        alSourcef(_source, AL_PITCH, controls.pitch);
        if (controls.paused) {
            alSourcePause(_source);
            return;
        }
        // Asked first: a source that ran dry after its buffers were counted would play them all again.
        const bool playing = Ask(AL_SOURCE_STATE) == AL_PLAYING;
        TakeBackPlayedBuffers();
        for (int i = 0; i < BuffersPerUpdate && !_idleBuffers.empty(); ++i)
            QueueBuffer(controls.loop);
        if (!playing && _idleBuffers.size() < BufferCount)
            alSourcePlay(_source);
    }

private:
    ALint Ask(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void TakeBackPlayedBuffers() {
        for (ALint played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(_source, 1, &_idleBuffers.emplace_back());
    }

    void QueueBuffer(bool loop) {
        if (_drained && !loop)
            return;
        std::array<AudioFrame, FramesPerBuffer> frames;
        const size_t count = Decode(frames, loop);
        _drained = count < frames.size();
        if (count == 0)
            return;
        alBufferData(_idleBuffers.back(), AL_FORMAT_STEREO16, frames.data(),
                     static_cast<ALsizei>(count * sizeof(AudioFrame)), AudioRate);
        alSourceQueueBuffers(_source, 1, &_idleBuffers.back());
        _idleBuffers.pop_back();
    }

    /// A loop's start follows its end in the same buffer, so there is no seam.
    size_t Decode(std::span<AudioFrame> frames, bool loop) {
        size_t filled = 0;
        while (filled < frames.size()) {
            size_t count = _stream->Read(frames.subspan(filled));
            if (count == 0 && loop) {
                _stream->Seek(0);
                count = _stream->Read(frames.subspan(filled));
            }
            if (count == 0)
                break;
            filled += count;
        }
        return filled;
    }

    const OpenAlContext& _context;
    ALuint _source;
    std::unique_ptr<IAudioStream> _stream;
    std::array<ALuint, BufferCount> _buffers{};
    std::vector<ALuint> _idleBuffers;
    bool _drained = false;
};

/// On a machine without a sound card, the drivers would fill the console with their attempts.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int console = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (console >= 0)
        ::dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    ::dup2(console, STDERR_FILENO);
    ::close(console);
    ::close(nowhere);
    return device;
}

std::unique_ptr<OpenAlContext> OpenLoopbackContext() {
    constexpr ALCint Attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT, //
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_SHORT_SOFT, //
                                     ALC_FREQUENCY,
                                     AudioRate,
                                     0};
    auto context = std::make_unique<OpenAlContext>(alcLoopbackOpenDeviceSOFT(nullptr), Attributes);
    if (!context->IsOpen())
        throw std::runtime_error("OpenAL has no loopback device");
    return context;
}

} // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenSpeakers() {
    auto context = std::make_unique<OpenAlContext>(OpenDefaultDeviceQuietly(), nullptr);
    if (context->IsOpen())
        return std::make_unique<OpenAlDevice>(std::move(context));
    LogWarning("No audio device: the game runs silent");
    return nullptr;
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<OpenAlContext> context) : _context(std::move(context)) {}

OpenAlDevice::~OpenAlDevice() {
    alcMakeContextCurrent(nullptr);
}

std::unique_ptr<IVoice> OpenAlDevice::CreateVoice(std::unique_ptr<IAudioStream> stream) {
    _context->MakeCurrent();
    ALuint source = 0;
    alGenSources(1, &source);
    return source ? std::make_unique<StreamingVoice>(*_context, source, std::move(stream)) : nullptr;
}

OpenAlLoopback::OpenAlLoopback() : OpenAlDevice(OpenLoopbackContext()) {}

std::vector<AudioFrame> OpenAlLoopback::Render(size_t frameCount) {
    std::vector<AudioFrame> frames(frameCount);
    alcRenderSamplesSOFT(_context->Device(), frames.data(), static_cast<ALCsizei>(frameCount));
    return frames;
}

} // namespace wisp
