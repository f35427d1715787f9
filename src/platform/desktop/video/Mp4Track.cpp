#include "platform/desktop/video/Mp4Track.h"

#include "engine/video/IVideoDecoder.h"

#include <fmt/core.h>

namespace wisp {
namespace {

/// Videos may come from a server, so what they can make us allocate is bounded.
constexpr int64_t MostPixels = 4096 * 2304;

} // namespace

Mp4Track::Mp4Track(std::shared_ptr<const Ffmpeg> av, std::filesystem::path file, AVMediaType kind)
    : _av(std::move(av)), _file(std::move(file)), _packet(_av->av_packet_alloc(), {_av->av_packet_free}) {
    // With the protocol and the format both given, neither a file's name nor a playlist posing as a video
    // can make FFmpeg open anything else.
    AVFormatContext* input = nullptr;
    const std::string url = "file:" + _file.string();
    Check(_av->avformat_open_input(&input, url.c_str(), _av->av_find_input_format("mp4"), nullptr));
    _input = {input, {_av->avformat_close_input}};

    _stream = FindStream(kind);
    const AVCodec* codec = _stream ? _av->avcodec_find_decoder(Parameters().codec_id) : nullptr;
    if (!codec)
        Fail("it has no track that can be decoded");
    if (IsCutShort())
        Fail("it is cut short");
    if (int64_t{Parameters().width} * Parameters().height > MostPixels)
        Fail("its picture is too large");
    _decoder = {_av->avcodec_alloc_context3(codec), {_av->avcodec_free_context}};
    Check(_av->avcodec_parameters_to_context(_decoder.get(), &Parameters()));
    _decoder->pkt_timebase = _stream->time_base;
    _decoder->max_pixels = MostPixels;
    Check(_av->avcodec_open2(_decoder.get(), codec, nullptr));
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
    int result = 0;
    do {
        _av->av_packet_unref(_packet.get());
        result = _av->av_read_frame(_input.get(), _packet.get());
    } while (result >= 0 && _packet->stream_index != _stream->index);

    // No packet tells the decoder to give up the frames that it still holds.
    const bool atEnd = result == AVERROR_EOF;
    if (!atEnd)
        Check(result);
    Check(_av->avcodec_send_packet(_decoder.get(), atEnd ? nullptr : _packet.get()));
}

void Mp4Track::Seek(double seconds) {
    const auto ticks = static_cast<int64_t>(seconds / av_q2d(_stream->time_base));
    Check(_av->av_seek_frame(_input.get(), _stream->index, ticks, AVSEEK_FLAG_BACKWARD));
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

AVStream* Mp4Track::FindStream(AVMediaType kind) const {
    for (unsigned i = 0; i < _input->nb_streams; ++i)
        if (_input->streams[i]->codecpar->codec_type == kind)
            return _input->streams[i];
    return nullptr;
}

bool Mp4Track::IsCutShort() const {
    const int count = _av->avformat_index_get_entries_count(_stream);
    const AVIndexEntry* last = _av->avformat_index_get_entry(_stream, count - 1);
    return last && last->pos > _av->avio_size(_input->pb) - last->size;
}

double Mp4Track::Seconds(int64_t ticks) const {
    return ticks == AV_NOPTS_VALUE ? 0 : static_cast<double>(ticks) * av_q2d(_stream->time_base);
}

} // namespace wisp
