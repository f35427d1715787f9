#include "engine/audio/AudioClip.h"

#include "engine/audio/IAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"

#include <opusfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace wisp {
namespace {

constexpr std::string_view Extension = ".opus";

struct OpusData {
    std::string name;
    std::string bytes;
};

class OpusStream : public IAudioStream {
public:
    explicit OpusStream(std::shared_ptr<const OpusData> data)
        : _data(std::move(data)),
          _file(op_open_memory(reinterpret_cast<const unsigned char*>(_data->bytes.data()),
                               _data->bytes.size(), nullptr),
                op_free) {
        // Dithered, each piece took a third as long again to decode, for noise at the level of the last bit.
        if (_file)
            op_set_dither_enabled(_file.get(), 0);
    }

    /// From the file's page headers: nothing is decoded. Not above 0 for a malformed file.
    int64_t FrameCount() const { return _file ? op_pcm_total(_file.get(), -1) : 0; }

    size_t Read(std::span<AudioFrame> frames) override {
        if (!_file)
            return 0;
        const int count = op_read_stereo(_file.get(), reinterpret_cast<opus_int16*>(frames.data()),
                                         static_cast<int>(frames.size() * 2));
        if (count >= 0)
            return static_cast<size_t>(count);
        GiveUp();
        return 0;
    }

    void Seek(double seconds) override {
        const int64_t frame = std::min<int64_t>(std::llround(seconds * AudioRate), FrameCount() - 1);
        if (_file && op_pcm_seek(_file.get(), frame) != 0)
            GiveUp();
    }

private:
    void GiveUp() {
        LogError("{}{} is damaged part of the way through", _data->name, Extension);
        _file.reset();
    }

    std::shared_ptr<const OpusData> _data;
    std::unique_ptr<OggOpusFile, decltype(&op_free)> _file;
};

/// Fills as much of `frames` as the stream has left; returns how much that was.
size_t ReadAll(IAudioStream& stream, std::span<AudioFrame> frames) {
    size_t count = 0;
    while (count < frames.size())
        if (const size_t read = stream.Read(frames.subspan(count)); read > 0)
            count += read;
        else
            break;
    return count;
}

/// A clip's first `FramesToStart`, decoded once.
struct OpusStart {
    std::vector<AudioFrame> frames;
    /// When the clip ends within them, or could be read no further.
    bool whole = false;
};

/// Plays a clip's kept start, then goes on with a decoder of its own, opened at its first read past the start
/// (on the device's decoding thread), which decodes the start again to reach it: so the frame that starts a
/// sound decodes nothing, and the stream gives the same samples as one decoder would. After a seek it reads
/// that decoder alone.
class StartedStream : public IAudioStream {
public:
    StartedStream(std::shared_ptr<const OpusData> data, std::shared_ptr<const OpusStart> start)
        : _data(std::move(data)), _start(std::move(start)) {}

    size_t Read(std::span<AudioFrame> frames) override {
        if (_fromStart) {
            const std::span<const AudioFrame> left = std::span(_start->frames).subspan(_read);
            const size_t count = std::min(frames.size(), left.size());
            std::copy_n(left.begin(), count, frames.begin());
            _read += count;
            if (count > 0 || _start->whole)
                return count;
            _fromStart = false;
            SkipStart();
        }
        return _rest ? _rest->Read(frames) : 0;
    }

    void Seek(double seconds) override {
        if (std::exchange(_fromStart, false) && !_rest)
            _rest = std::make_unique<OpusStream>(_data);
        _rest->Seek(seconds);
    }

private:
    void SkipStart() {
        _rest = std::make_unique<OpusStream>(_data);
        std::vector<AudioFrame> skipped(_start->frames.size());
        ReadAll(*_rest, skipped);
    }

    std::shared_ptr<const OpusData> _data;
    std::shared_ptr<const OpusStart> _start;
    bool _fromStart = true;
    size_t _read = 0;
    std::unique_ptr<OpusStream> _rest;
};

std::shared_ptr<const OpusStart> DecodeStart(const std::shared_ptr<const OpusData>& data) {
    auto start = std::make_shared<OpusStart>();
    start->frames.resize(FramesToStart);
    OpusStream stream(data);
    const size_t count = ReadAll(stream, start->frames);
    start->frames.resize(count);
    start->whole = count < FramesToStart;
    return start;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const Resources& resources, std::string_view path) {
    auto bytes = resources.TryRead(std::string(path).append(Extension));
    return bytes ? FromOpus(std::string(path), std::move(*bytes)) : nullptr;
}

std::shared_ptr<const AudioClip> AudioClip::FromOpus(std::string name, std::string bytes) {
    const auto data = std::make_shared<const OpusData>(OpusData{name, std::move(bytes)});
    const int64_t frames = OpusStream(data).FrameCount();
    if (frames <= 0) {
        LogError("{}{} is not a playable Opus clip", name, Extension);
        return nullptr;
    }
    // Decoded at its first playing rather than here, as many clips that a scene loads never play.
    return std::make_shared<AudioClip>(
        std::move(name), static_cast<float>(frames) / AudioRate,
        [data, start = std::shared_ptr<const OpusStart>()]() mutable -> std::unique_ptr<IAudioStream> {
            if (!start)
                start = DecodeStart(data);
            return std::make_unique<StartedStream>(data, start);
        });
}

AudioClip::AudioClip(std::string name, float seconds, Opener opener)
    : _name(std::move(name)), _seconds(seconds), _opener(std::move(opener)) {}

std::unique_ptr<IAudioStream> AudioClip::Open() const {
    return _opener();
}

} // namespace wisp
