#pragma once

#include "engine/video/IVideoDecoder.h"

#include <mutex>

namespace wisp {

class Ffmpeg;

/// Video through FFmpeg, which is loaded with the first file, and unloaded when no file is open and nobody
/// keeps it ready.
class FfmpegVideoDecoder : public IVideoDecoder {
public:
    std::unique_ptr<IVideo> Open(const std::filesystem::path& file) override;
    std::shared_ptr<const void> KeepReady() override;

private:
    /// Files may be opened on several threads at once.
    std::mutex _loading;
    std::weak_ptr<const Ffmpeg> _av;
};

} // namespace wisp
