#include "engine/audio/AudioClip.h"

#include "engine/audio/IAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"

#include <opusfile.h>

#include <cmath>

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
    return std::make_shared<AudioClip>(std::move(name), static_cast<float>(frames) / AudioRate,
                                       [data] { return std::make_unique<OpusStream>(data); });
}

AudioClip::AudioClip(std::string name, float seconds, Opener opener)
    : _name(std::move(name)), _seconds(seconds), _opener(std::move(opener)) {}

std::unique_ptr<IAudioStream> AudioClip::Open() const {
    return _opener();
}

} // namespace wisp
