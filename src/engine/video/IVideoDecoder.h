#pragma once

#include "engine/base/Image.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace wisp {

class AudioClip;

/// A video cannot be opened or decoded. The message names the file.
class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An open video file.
class IVideo {
public:
    struct Facts {
        int width = 0;
        int height = 0;
        float seconds = 0;
        /// Null for a silent video.
        std::shared_ptr<const AudioClip> sound;
    };

    virtual ~IVideo() = default;

    virtual const Facts& GetFacts() const = 0;
    /// The picture that shows at that time; nothing if it is the one given last. A new one takes the pixels
    /// of `room`, those of a picture given earlier, rather than new ones. Throws a VideoError.
    virtual std::optional<Image> PictureAt(double seconds, std::vector<uint8_t>& room) = 0;
    std::optional<Image> PictureAt(double seconds) {
        std::vector<uint8_t> none;
        return PictureAt(seconds, none);
    }
    /// Decodes as far as that time and keeps the picture then due, unless it has been given, in the decoder's
    /// own form, which takes some 0.4 of the room of an image: the next PictureAt, for that time or later,
    /// gives it unless a later one is due by then. Throws a VideoError.
    virtual void DecodeTo(double seconds) = 0;
};

class IVideoDecoder {
public:
    virtual ~IVideoDecoder() = default;

    /// Opens a local MP4 file, and nothing that it refers to. Throws a VideoError.
    virtual std::unique_ptr<IVideo> Open(const std::filesystem::path& file) = 0;
    /// While the handle lives, what the decoder loaded to open files stays loaded, so that opening the next
    /// one waits for nothing. Once no handle and no opened file is left, the decoder may let it go. Empty
    /// when nothing is loaded.
    virtual std::shared_ptr<const void> KeepReady() { return nullptr; }
};

} // namespace wisp
