#pragma once

#include "platform/desktop/SharedLibrary.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace wisp {

/// The functions of FFmpeg that we call, from the major versions that we were compiled against. The libraries
/// go with the last object: with all that they bring they take some 14 MiB, and most scenes show no video.
/// Files are read by `Mp4File`, for libavformat would bring dozens of libraries more (TLS, streaming).
class Ffmpeg {
    static constexpr auto Stay = SharedLibrary::Stay::WhileUsed;
    SharedLibrary _util{"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR), Stay};
    SharedLibrary _codec{"libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR), Stay};
    SharedLibrary _scale{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), Stay};
    SharedLibrary _resample{"libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR), Stay};

public:
    /// FFmpeg's own messages are switched off: we report its failures, with the file's name.
    Ffmpeg() { av_log_set_level(AV_LOG_QUIET); }

    WISP_IMPORT(_util, av_channel_layout_default);
    WISP_IMPORT(_util, av_frame_alloc);
    WISP_IMPORT(_util, av_frame_free);
    WISP_IMPORT(_util, av_log_set_level);
    WISP_IMPORT(_util, av_mallocz);
    WISP_IMPORT(_util, av_strerror);
    WISP_IMPORT(_codec, av_new_packet);
    WISP_IMPORT(_codec, av_packet_alloc);
    WISP_IMPORT(_codec, av_packet_free);
    WISP_IMPORT(_codec, av_packet_new_side_data);
    WISP_IMPORT(_codec, av_packet_unref);
    WISP_IMPORT(_codec, avcodec_alloc_context3);
    WISP_IMPORT(_codec, avcodec_find_decoder);
    WISP_IMPORT(_codec, avcodec_flush_buffers);
    WISP_IMPORT(_codec, avcodec_free_context);
    WISP_IMPORT(_codec, avcodec_open2);
    WISP_IMPORT(_codec, avcodec_receive_frame);
    WISP_IMPORT(_codec, avcodec_send_packet);
    WISP_IMPORT(_scale, sws_freeContext);
    WISP_IMPORT(_scale, sws_getCachedContext);
    WISP_IMPORT(_scale, sws_getCoefficients);
    WISP_IMPORT(_scale, sws_scale);
    WISP_IMPORT(_scale, sws_setColorspaceDetails);
    WISP_IMPORT(_resample, swr_alloc);
    WISP_IMPORT(_resample, swr_convert_frame);
    WISP_IMPORT(_resample, swr_free);
};

/// Owns one of FFmpeg's objects, which are freed through the address of their pointer.
template <class T>
struct FfmpegDeleter {
    void (*free)(T**) = nullptr;

    void operator()(T* object) const { free(&object); }
};

template <class T>
using FfmpegPointer = std::unique_ptr<T, FfmpegDeleter<T>>;

} // namespace wisp
