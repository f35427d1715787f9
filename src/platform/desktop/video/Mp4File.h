#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace wisp {

/// The tracks of an MP4 file and where their samples lie, from its boxes. The file may come from a server,
/// so every size, count, offset and index in it is checked against the file and against the box that holds
/// it, and what it can make us allocate is bounded. A file that is neither a plain file nor an MP4 that we
/// can read is a `Mp4File::Damaged` that says why.
class Mp4File {
public:
    class Damaged : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    enum class Kind { Video, Audio, Other };

    struct Sample {
        uint64_t offset = 0;
        uint32_t size = 0;
        uint32_t duration = 0;
        /// In ticks of the track's clock from the first moment that the file shows, which the samples that
        /// are decoded first may come before.
        int64_t decodeTime = 0;
        int64_t showTime = 0;
        bool key = false;
    };

    struct Track {
        Kind kind = Kind::Other;
        /// The type of the sample entry, such as "avc1" or "mp4a", and its decoder's configuration: the avcC
        /// record of H.264, the AudioSpecificConfig of AAC.
        std::string format;
        std::vector<uint8_t> configuration;
        /// The esds box's objectTypeIndication, for an audio entry.
        uint8_t objectType = 0;
        int width = 0;
        int height = 0;
        int channels = 0;
        int sampleRate = 0;
        int ticksPerSecond = 0;
        /// How long the file shows it, in the track's ticks.
        int64_t duration = 0;
        /// In decoding order.
        std::vector<Sample> samples;
    };

    explicit Mp4File(const std::filesystem::path& file);
    ~Mp4File();
    Mp4File(const Mp4File&) = delete;
    Mp4File& operator=(const Mp4File&) = delete;

    /// The first track of that kind, if any.
    const Track* Find(Kind kind) const;
    /// Reads the sample's bytes, which `into` has room for.
    void Read(const Sample& sample, std::span<uint8_t> into) const;

private:
    /// The body of the moov box.
    std::vector<uint8_t> ReadMovie(uint64_t fileSize) const;

    int _descriptor = -1;
    std::vector<Track> _tracks;
};

} // namespace wisp
