#include "platform/desktop/video/Mp4Track.h"

#include "engine/video/IVideoDecoder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

namespace wisp {
namespace {

/// Videos may come from a server, so what they can make us allocate is bounded.
constexpr int64_t MostPixels = 4096 * 2304;

Mp4File::Kind KindOf(AVMediaType kind) {
    switch (kind) {
    case AVMEDIA_TYPE_VIDEO:
        return Mp4File::Kind::Video;
    case AVMEDIA_TYPE_AUDIO:
        return Mp4File::Kind::Audio;
    default:
        return Mp4File::Kind::Other;
    }
}

/// The decoders for the sample entries that we read.
AVCodecID CodecOf(const Mp4File::Track& track) {
    // MPEG-4 audio, and the three profiles of MPEG-2's AAC.
    constexpr uint8_t AacTypes[] = {0x40, 0x66, 0x67, 0x68};
    if (track.kind == Mp4File::Kind::Video && (track.format == "avc1" || track.format == "avc3") &&
        !track.configuration.empty())
        return AV_CODEC_ID_H264;
    if (track.kind == Mp4File::Kind::Audio && track.format == "mp4a" &&
        std::ranges::find(AacTypes, track.objectType) != std::end(AacTypes))
        return AV_CODEC_ID_AAC;
    return AV_CODEC_ID_NONE;
}

} // namespace

Mp4Track::Mp4Track(std::shared_ptr<const Ffmpeg> av, std::filesystem::path file, AVMediaType kind)
    : _av(std::move(av)), _file(std::move(file)), _packet(_av->av_packet_alloc(), {_av->av_packet_free}) {
    // Only a plain file is read, and nothing that it names.
    try {
        _input = std::make_unique<const Mp4File>(_file);
    } catch (const Mp4File::Damaged& error) {
        Fail(error.what());
    }
    _track = _input->Find(KindOf(kind));
    const AVCodecID id = _track ? CodecOf(*_track) : AV_CODEC_ID_NONE;
    const AVCodec* codec = id != AV_CODEC_ID_NONE ? _av->avcodec_find_decoder(id) : nullptr;
    if (!codec)
        Fail("it has no track that can be decoded");
    if (int64_t{Width()} * Height() > MostPixels)
        Fail("its picture is too large");
    if (!_packet)
        Check(AVERROR(ENOMEM));

    _decoder = {_av->avcodec_alloc_context3(codec), {_av->avcodec_free_context}};
    if (!_decoder)
        Check(AVERROR(ENOMEM));
    _decoder->codec_type = kind;
    _decoder->codec_id = id;
    _decoder->width = _track->width;
    _decoder->height = _track->height;
    if (_track->sampleRate > 0)
        _decoder->sample_rate = _track->sampleRate;
    if (_track->channels > 0)
        _av->av_channel_layout_default(&_decoder->ch_layout, _track->channels);
    // The decoder reads past the end of its configuration, as of a packet, and frees it with itself.
    const std::vector<uint8_t>& configuration = _track->configuration;
    _decoder->extradata =
        static_cast<uint8_t*>(_av->av_mallocz(configuration.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!_decoder->extradata)
        Check(AVERROR(ENOMEM));
    std::ranges::copy(configuration, _decoder->extradata);
    _decoder->extradata_size = static_cast<int>(configuration.size());
    _decoder->pkt_timebase = {1, _track->ticksPerSecond};
    _decoder->max_pixels = MostPixels;
    Check(_av->avcodec_open2(_decoder.get(), codec, nullptr));
}

Mp4Track::~Mp4Track() = default;

bool Mp4Track::FileHas(AVMediaType kind) const {
    return _input->Find(KindOf(kind)) != nullptr;
}

Mp4Track::Frame Mp4Track::Next() {
    Frame frame = EmptyFrame();
    int result = 0;
    while ((result = _av->avcodec_receive_frame(_decoder.get(), frame.get())) == AVERROR(EAGAIN))
        SendPacket();
    if (result == AVERROR_EOF)
        return nullptr;
    Check(result);
    return frame;
}

void Mp4Track::SendPacket() {
    // No packet tells the decoder to give up the frames that it still holds.
    if (_next == _track->samples.size()) {
        Check(_av->avcodec_send_packet(_decoder.get(), nullptr));
        return;
    }
    const Mp4File::Sample& sample = _track->samples[_next++];
    _av->av_packet_unref(_packet.get());
    Check(_av->av_new_packet(_packet.get(), static_cast<int>(sample.size)));
    try {
        _input->Read(sample, {_packet->data, sample.size});
    } catch (const Mp4File::Damaged& error) {
        Fail(error.what());
    }
    _packet->pts = sample.showTime;
    _packet->dts = sample.decodeTime;
    _packet->duration = sample.duration;
    if (sample.key)
        _packet->flags |= AV_PKT_FLAG_KEY;

    // What a sound shows from before the file's start, such as its encoder's priming, is not heard.
    if (_decoder->codec_type == AVMEDIA_TYPE_AUDIO && sample.showTime < 0) {
        const int rate = _decoder->sample_rate > 0 ? _decoder->sample_rate : _track->ticksPerSecond;
        const auto ticks = static_cast<double>(std::min<int64_t>(-sample.showTime, sample.duration));
        const auto skipped = static_cast<uint32_t>(std::min(ticks * rate / _track->ticksPerSecond, 1e9));
        // Little-endian: the frames to skip at the start, at the end, and the reasons for each.
        constexpr int SkipBytes = 10;
        uint8_t* skip = _av->av_packet_new_side_data(_packet.get(), AV_PKT_DATA_SKIP_SAMPLES, SkipBytes);
        if (!skip)
            Check(AVERROR(ENOMEM));
        std::memset(skip, 0, SkipBytes);
        for (int i = 0; i < 4; ++i)
            skip[i] = static_cast<uint8_t>(skipped >> (8 * i));
    }
    Check(_av->avcodec_send_packet(_decoder.get(), _packet.get()));
}

void Mp4Track::Seek(double seconds) {
    const auto ticks = static_cast<int64_t>(seconds * _track->ticksPerSecond);
    const auto& samples = _track->samples;
    // Before the first key frame, the first one.
    const auto firstKey = std::ranges::find(samples, true, &Mp4File::Sample::key);
    _next = firstKey == samples.end() ? 0 : static_cast<size_t>(firstKey - samples.begin());
    for (size_t i = _next; i < samples.size(); ++i)
        if (samples[i].key && samples[i].showTime <= ticks)
            _next = i;
    _av->avcodec_flush_buffers(_decoder.get());
}

void Mp4Track::Check(int result) const {
    if (result >= 0)
        return;
    char why[AV_ERROR_MAX_STRING_SIZE] = {};
    _av->av_strerror(result, why, sizeof why);
    Fail(why);
}

void Mp4Track::Fail(std::string_view why) const {
    throw VideoError(fmt::format("Cannot play {}: {}", _file.string(), why));
}

double Mp4Track::Seconds(int64_t ticks) const {
    return ticks == AV_NOPTS_VALUE ? 0 : static_cast<double>(ticks) / _track->ticksPerSecond;
}

} // namespace wisp
