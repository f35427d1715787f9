#include "platform/desktop/video/FfmpegVideoDecoder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/base/Log.h"
#include "platform/desktop/video/Mp4Track.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace wisp {
namespace {

namespace fs = std::filesystem;

/// To go further ahead than this, seeking is taken to be quicker than decoding the frames between.
constexpr double LongestCatchUpSeconds = 1;
/// A frame that is due this soon counts as due, so that rounding does not make the picture judder.
constexpr double TimeTolerance = 0.001;
constexpr int BytesPerPixel = 4;
/// The scaler writes whole vectors, past the end of a row if need be.
constexpr int RowAlignment = 64;

/// A video's sound. Damage ends it, and leaves the picture playing.
class SoundStream : public IAudioStream {
public:
    SoundStream(const std::shared_ptr<const Ffmpeg>& av, const fs::path& file)
        : _av(av), _track(av, file, AVMEDIA_TYPE_AUDIO), _resampler(av->swr_alloc(), {av->swr_free}) {}

    size_t Read(std::span<AudioFrame> frames) override {
        Guarded([this] {
            while (_unread.empty() && DecodeMore()) {
            }
        });
        const size_t count = std::min(frames.size(), _unread.size());
        std::ranges::copy(_unread.first(count), frames.begin());
        _unread = _unread.subspan(count);
        return count;
    }

    void Seek(double seconds) override {
        _unread = {};
        Guarded([&] { _track.Seek(seconds); });
    }

private:
    template <class F>
    void Guarded(F step) {
        try {
            if (!_damaged)
                step();
        } catch (const VideoError& error) {
            LogError("{}", error.what());
            _damaged = true;
        }
    }

    bool DecodeMore() {
        const Mp4Track::Frame source = _track.Next();
        if (!source)
            return false;
        _converted = _track.EmptyFrame();
        _converted->ch_layout.order = AV_CHANNEL_ORDER_NATIVE;
        _converted->ch_layout.nb_channels = 2;
        _converted->ch_layout.u.mask = AV_CH_LAYOUT_STEREO;
        _converted->format = AV_SAMPLE_FMT_S16;
        _converted->sample_rate = AudioRate;
        _track.Check(_av->swr_convert_frame(_resampler.get(), _converted.get(), source.get()));
        _unread = {reinterpret_cast<const AudioFrame*>(_converted->data[0]),
                   static_cast<size_t>(_converted->nb_samples)};
        return true;
    }

    std::shared_ptr<const Ffmpeg> _av;
    Mp4Track _track;
    FfmpegPointer<SwrContext> _resampler;
    Mp4Track::Frame _converted;
    std::span<const AudioFrame> _unread;
    bool _damaged = false;
};

std::unique_ptr<IAudioStream> OpenSound(const std::shared_ptr<const Ffmpeg>& av, const fs::path& file) {
    try {
        return std::make_unique<SoundStream>(av, file);
    } catch (const VideoError& error) {
        LogError("{}", error.what());
        return nullptr;
    }
}

class Mp4Video : public IVideo {
public:
    Mp4Video(const std::shared_ptr<const Ffmpeg>& av, const fs::path& file)
        : _av(av), _track(av, file, AVMEDIA_TYPE_VIDEO),
          _scaler(nullptr, av->sws_freeContext), _facts{_track.Width(), _track.Height(),
                                                        static_cast<float>(_track.Length())} {
        if (_facts.width <= 0 || _facts.height <= 0 || _facts.seconds <= 0)
            _track.Fail("it has no pictures");
        if (_track.FileHas(AVMEDIA_TYPE_AUDIO))
            _facts.sound = std::make_shared<AudioClip>(file.string(), _facts.seconds,
                                                       [av, file] { return OpenSound(av, file); });
    }

    const Facts& GetFacts() const override { return _facts; }

    std::optional<Image> PictureAt(double seconds, std::vector<uint8_t>& room) override {
        DecodeTo(seconds);
        if (!_due)
            return std::nullopt;
        // Converted, the frame goes back to the decoder at once.
        const Mp4Track::Frame due = std::move(_due);
        return ToImage(*due, std::exchange(room, {}));
    }

    void DecodeTo(double seconds) override {
        if (!_time || seconds < *_time || seconds > *_time + LongestCatchUpSeconds) {
            _track.Seek(seconds);
            _due = _track.Next();
            if (!_due)
                _track.Fail("its pictures are missing");
            _upcoming = _track.Next();
        }
        while (_upcoming && _track.TimeOf(*_upcoming) <= seconds + TimeTolerance)
            _due = std::exchange(_upcoming, _track.Next());
        _time = seconds;
        // Made here, the scaler leaves only the conversion to the frame that shows a picture decoded ahead.
        if (_due)
            ScaleFrom(*_due);
    }

private:
    /// Makes the scaler ready for such a frame, unless it is.
    void ScaleFrom(const AVFrame& frame) {
        _scaler.reset(_av->sws_getCachedContext(
            _scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
            _facts.width, _facts.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!_scaler)
            _track.Fail("its pixel format is unknown");
        constexpr int Unchanged = 1 << 16;
        const int* coefficients = _av->sws_getCoefficients(frame.colorspace);
        _av->sws_setColorspaceDetails(_scaler.get(), coefficients, frame.color_range == AVCOL_RANGE_JPEG,
                                      coefficients, true, 0, Unchanged, Unchanged);
    }

    Image ToImage(const AVFrame& frame, std::vector<uint8_t> room) {
        // Scaled straight into the picture, whose rows are then closed up where the alignment parted them.
        const int rowBytes = _facts.width * BytesPerPixel;
        const int strides[4] = {FFALIGN(rowBytes, RowAlignment)};
        Image image{_facts.width, _facts.height, std::move(room)};
        image.pixels.resize(static_cast<size_t>(strides[0]) * (image.height + 1));
        uint8_t* const planes[4] = {image.pixels.data()};
        _track.Check(
            _av->sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides));
        if (strides[0] != rowBytes)
            for (int y = 1; y < image.height; ++y)
                std::memmove(planes[0] + static_cast<size_t>(y) * rowBytes,
                             planes[0] + static_cast<size_t>(y) * strides[0], rowBytes);
        image.pixels.resize(static_cast<size_t>(rowBytes) * image.height);
        return image;
    }

    std::shared_ptr<const Ffmpeg> _av;
    Mp4Track _track;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> _scaler;
    Facts _facts;
    /// The time last asked for, the frame due then unless it has been given, and the first frame that was
    /// not yet due.
    std::optional<double> _time;
    Mp4Track::Frame _due;
    Mp4Track::Frame _upcoming;
};

} // namespace

std::unique_ptr<IVideo> FfmpegVideoDecoder::Open(const fs::path& file) {
    std::shared_ptr<const Ffmpeg> av;
    try {
        const std::lock_guard lock(_loading);
        av = _av.lock();
        if (!av)
            _av = av = std::make_shared<const Ffmpeg>();
    } catch (const std::runtime_error& error) {
        throw VideoError(fmt::format("Cannot play {}: {}", file.string(), error.what()));
    }
    return std::make_unique<Mp4Video>(av, file);
}

std::shared_ptr<const void> FfmpegVideoDecoder::KeepReady() {
    const std::lock_guard lock(_loading);
    return _av.lock();
}

} // namespace wisp
