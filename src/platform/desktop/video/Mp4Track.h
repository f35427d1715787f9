#pragma once

#include "platform/desktop/video/Ffmpeg.h"
#include "platform/desktop/video/Mp4File.h"

#include <filesystem>
#include <string_view>

namespace wisp {

/// The first track of one kind in an MP4 file, decoded frame by frame. Every failure is a VideoError.
class Mp4Track {
public:
    using Frame = FfmpegPointer<AVFrame>;

    Mp4Track(std::shared_ptr<const Ffmpeg> av, std::filesystem::path file, AVMediaType kind);
    ~Mp4Track();
    Mp4Track(const Mp4Track&) = delete;
    Mp4Track& operator=(const Mp4Track&) = delete;

    bool FileHas(AVMediaType kind) const;
    int Width() const { return _track->width; }
    int Height() const { return _track->height; }
    double Length() const { return Seconds(_track->duration); }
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
    double Seconds(int64_t ticks) const;
    void SendPacket();

    std::shared_ptr<const Ffmpeg> _av;
    std::filesystem::path _file;
    std::unique_ptr<const Mp4File> _input;
    const Mp4File::Track* _track = nullptr;
    FfmpegPointer<AVCodecContext> _decoder;
    FfmpegPointer<AVPacket> _packet;
    /// The sample that is sent to the decoder next.
    size_t _next = 0;
};

} // namespace wisp
