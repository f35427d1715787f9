#include "platform/desktop/audio/OpenAlDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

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
// A frame decodes itself `FramesToStart` for a voice that has nothing queued, as when a sound starts: enough
// to play for two frames and more, until a later one queues what the decoding thread decodes meanwhile, and
// two whole packets of 20 ms, as the clips are made. Decoding a whole buffer took a frame that started a
// sound up to a millisecond.
/// A second of sound is queued ahead, which outlasts the longest frame: a scene load.
constexpr size_t BufferCount = 10;

} // namespace

/// A voice's stream, which the device's decoding thread keeps a few pieces ahead of what is queued.
class DecodedStream {
public:
    using Piece = std::vector<AudioFrame>;

    explicit DecodedStream(std::unique_ptr<IAudioStream> stream) : _stream(std::move(stream)) {}

    /// Decodes one more piece of up to so many frames, unless the sound has ended. A loop's start follows
    /// its end in the same piece, so there is no seam. Where another thread is decoding the sound, and
    /// `mayTakeTheirs`, the next piece that it makes will do: it takes the lock again for each piece that it
    /// wants, and waiting for the lock could mean waiting for all of them.
    bool DecodeOne(bool loop, size_t frames = FramesPerBuffer, bool mayTakeTheirs = false) {
        std::unique_lock decoding(_streamMutex, std::defer_lock);
        if (!mayTakeTheirs)
            decoding.lock();
        while (!decoding.owns_lock() && !decoding.try_lock()) {
            if (ReadyCount() > 0)
                return true;
            std::this_thread::yield();
        }
        if (_drained && !loop)
            return false;
        Piece piece(frames);
        size_t filled = 0;
        while (filled < piece.size()) {
            size_t count = _stream->Read(std::span(piece).subspan(filled));
            if (count == 0 && loop) {
                _stream->Seek(0);
                count = _stream->Read(std::span(piece).subspan(filled));
            }
            if (count == 0)
                break;
            filled += count;
        }
        _drained = filled < piece.size();
        if (filled == 0)
            return false;
        piece.resize(filled);
        const std::lock_guard lock(_readyMutex);
        _ready.push_back(std::move(piece));
        return true;
    }

    /// Keeps decoding until as many pieces are ready as are wanted.
    void DecodeAhead() {
        while (ReadyCount() < _wanted && DecodeOne(_loop)) {
        }
    }

    std::optional<Piece> TakeReady() {
        const std::lock_guard lock(_readyMutex);
        if (_ready.empty())
            return std::nullopt;
        Piece piece = std::move(_ready.front());
        _ready.pop_front();
        return piece;
    }

    void Want(size_t pieces, bool loop) {
        _wanted = pieces;
        _loop = loop;
    }

private:
    size_t ReadyCount() {
        const std::lock_guard lock(_readyMutex);
        return _ready.size();
    }

    std::mutex _streamMutex;
    std::unique_ptr<IAudioStream> _stream;
    bool _drained = false;
    std::mutex _readyMutex;
    std::deque<Piece> _ready;
    std::atomic<size_t> _wanted = 0;
    std::atomic<bool> _loop = false;
};

/// Decodes every voice's sound ahead, so that a frame seldom decodes any.
class DecodingThread {
public:
    DecodingThread() : _thread([this](std::stop_token stop) { Run(stop); }) {}

    ~DecodingThread() {
        _thread.request_stop();
        _woken.notify_all();
    }

    void Add(std::weak_ptr<DecodedStream> stream) {
        const std::lock_guard lock(_mutex);
        _streams.push_back(std::move(stream));
    }

    void Wake() {
        {
            const std::lock_guard lock(_mutex);
            _work = true;
        }
        _woken.notify_all();
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_woken.wait(lock, stop, [this] { return _work; })) {
            _work = false;
            std::erase_if(_streams, [](const auto& stream) { return stream.expired(); });
            std::vector<std::shared_ptr<DecodedStream>> streams;
            for (const auto& stream : _streams)
                if (auto alive = stream.lock())
                    streams.push_back(std::move(alive));
            lock.unlock();
            for (const auto& stream : streams)
                stream->DecodeAhead();
            // The last voice may go while this thread has it: its stream then goes here.
            streams.clear();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _woken;
    std::vector<std::weak_ptr<DecodedStream>> _streams;
    bool _work = false;
    // Last, so that it stops before the rest goes.
    std::jthread _thread;
};

namespace {

class StreamingVoice : public IVoice {
public:
    StreamingVoice(const OpenAlContext& context, DecodingThread& decoding, ALuint source,
                   std::unique_ptr<IAudioStream> stream)
        : _context(context), _decoding(decoding), _source(source),
          _stream(std::make_shared<DecodedStream>(std::move(stream))) {
        alGenBuffers(BufferCount, _buffers.data());
        _idleBuffers.assign(_buffers.begin(), _buffers.end());
        // Left goes to left and right to right, with no pretence of a room.
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        _decoding.Add(_stream);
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
        bool decodedHere = false;
        while (!_idleBuffers.empty()) {
            auto piece = _stream->TakeReady();
            if (!piece) {
                // The decoding thread is behind, as it is when a sound starts. Only a voice about to run dry
                // has the frame decode one piece itself, a whole one unless nothing is queued, or take the
                // thread's next one, which lasts far longer than a frame; the thread fills the rest of the
                // second. Filling it here, frame after frame, took each of a sound's first frames a piece.
                const size_t frames = _idleBuffers.size() == BufferCount ? FramesToStart : FramesPerBuffer;
                if (decodedHere || QueuedAhead() >= FramesToStart ||
                    !_stream->DecodeOne(controls.loop, frames, true))
                    break;
                decodedHere = true;
                piece = _stream->TakeReady();
            }
            Queue(*piece);
        }
        // One to spare, for the buffer that comes back next.
        _stream->Want(_idleBuffers.size() + 1, controls.loop);
        _decoding.Wake();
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
        for (ALint played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(_source, 1, &_idleBuffers.emplace_back());
            _queuedFrames -= std::exchange(FramesIn(_idleBuffers.back()), 0);
        }
    }

    /// The frames queued that are still to play.
    size_t QueuedAhead() const {
        // Counted from the start of the first buffer still queued, as the played ones have been taken back.
        const auto played = static_cast<size_t>(std::max(Ask(AL_SAMPLE_OFFSET), 0));
        return _queuedFrames > played ? _queuedFrames - played : 0;
    }

    size_t& FramesIn(ALuint buffer) {
        return _framesIn[static_cast<size_t>(std::ranges::find(_buffers, buffer) - _buffers.begin())];
    }

    void Queue(const DecodedStream::Piece& piece) {
        alBufferData(_idleBuffers.back(), AL_FORMAT_STEREO16, piece.data(),
                     static_cast<ALsizei>(piece.size() * sizeof(AudioFrame)), AudioRate);
        alSourceQueueBuffers(_source, 1, &_idleBuffers.back());
        FramesIn(_idleBuffers.back()) = piece.size();
        _queuedFrames += piece.size();
        _idleBuffers.pop_back();
    }

    const OpenAlContext& _context;
    DecodingThread& _decoding;
    ALuint _source;
    std::shared_ptr<DecodedStream> _stream;
    std::array<ALuint, BufferCount> _buffers{};
    /// Of each of `_buffers` while it is queued.
    std::array<size_t, BufferCount> _framesIn{};
    size_t _queuedFrames = 0;
    std::vector<ALuint> _idleBuffers;
};

/// The game sends nothing to effects, and each send would give every voice of the mixer room for one.
constexpr ALCint NoSends[] = {ALC_MAX_AUXILIARY_SENDS, 0};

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
                                     NoSends[0],
                                     NoSends[1],
                                     0};
    auto context = std::make_unique<OpenAlContext>(alcLoopbackOpenDeviceSOFT(nullptr), Attributes);
    if (!context->IsOpen())
        throw std::runtime_error("OpenAL has no loopback device");
    return context;
}

} // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenSpeakers() {
    constexpr ALCint Attributes[] = {NoSends[0], NoSends[1], 0};
    auto context = std::make_unique<OpenAlContext>(OpenDefaultDeviceQuietly(), Attributes);
    return context->IsOpen() ? std::make_unique<OpenAlDevice>(std::move(context)) : nullptr;
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<OpenAlContext> context)
    : _context(std::move(context)), _decoding(std::make_unique<DecodingThread>()) {}

OpenAlDevice::~OpenAlDevice() {
    alcMakeContextCurrent(nullptr);
}

std::unique_ptr<IVoice> OpenAlDevice::CreateVoice(std::unique_ptr<IAudioStream> stream) {
    _context->MakeCurrent();
    ALuint source = 0;
    alGenSources(1, &source);
    return source ? std::make_unique<StreamingVoice>(*_context, *_decoding, source, std::move(stream))
                  : nullptr;
}

OpenAlLoopback::OpenAlLoopback() : OpenAlDevice(OpenLoopbackContext()) {}

std::vector<AudioFrame> OpenAlLoopback::Render(size_t frameCount) {
    std::vector<AudioFrame> frames(frameCount);
    alcRenderSamplesSOFT(_context->Device(), frames.data(), static_cast<ALCsizei>(frameCount));
    return frames;
}

} // namespace wisp
