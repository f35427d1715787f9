#pragma once

#include "platform/desktop/video/Ffmpeg.h"

#include <filesystem>
#include <string_view>

namespace wisp {

/// The first track of one kind in an MP4 file, decoded frame by frame. Every failure is a VideoError.
class Mp4Track {
public:
    using Frame = FfmpegPointer<AVFrame>;

    Mp4Track(std::shared_ptr<const Ffmpeg> av, std::filesystem::path file, AVMediaType kind);

    bool FileHas(AVMediaType kind) const { return FindStream(kind) != nullptr; }
    const AVCodecParameters& Parameters() const { return *_stream->codecpar; }
    double Length() const { return Seconds(_stream->duration); }
    double TimeOf(const AVFrame& frame) const { return Seconds(frame.best_effort_timestamp); }

    /// Null at the end.
    Frame Next();
    /// Goes to the last key frame that is not after that time.
    void Seek(double seconds);

    Frame EmptyFrame() const { return {_av->av_frame_alloc(), {_av->av_frame_free}}; }
    /// Takes what an FFmpeg function returned.
    void Check(int result) const;
    [[noreturn]] void Fail(std::string_view why) const;

private:
    AVStream* FindStream(AVMediaType kind) const;
    bool IsCutShort() const;
    double Seconds(int64_t ticks) const;
    void SendPacket();

    std::shared_ptr<const Ffmpeg> _av;
    std::filesystem::path _file;
    FfmpegPointer<AVFormatContext> _input;
    FfmpegPointer<AVCodecContext> _decoder;
    FfmpegPointer<AVPacket> _packet;
    AVStream* _stream = nullptr;
};

} // namespace wisp
