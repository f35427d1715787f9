#pragma once

#include "engine/video/IVideoDecoder.h"

namespace wisp {

class Ffmpeg;

/// Video through FFmpeg, which is loaded with the first file.
class FfmpegVideoDecoder : public IVideoDecoder {
public:
    std::unique_ptr<IVideo> Open(const std::filesystem::path& file) override;

private:
    std::shared_ptr<const Ffmpeg> _av;
};

} // namespace wisp
