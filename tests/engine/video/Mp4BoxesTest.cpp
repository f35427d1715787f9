/*
 * Checks which bytes are accepted as an MP4 file. The boxes must follow one another without a gap
 * or a remainder up to the end of the file, beginning with "ftyp" and including "moov". The cases
 * combine a real file with small boxes made by hand, some with sizes that lie.
 */
#include "engine/video/Mp4Boxes.h"

#include "engine/base/Files.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

std::string Box(std::string_view type, std::string_view content) {
    // The size is big-endian and counts its own 4 bytes and the 4 of the type, hence the 8.
    const auto size = static_cast<uint32_t>(8 + content.size());
    std::string box{char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
    return box.append(type).append(content);
}

TEST(Mp4Boxes, ReadOnlyWhenTheyTileTheWholeFileFromItsTypeToItsMovie) {
    const std::string file = ReadFile(FixtureFolder() / "media/colours.mp4").value();
    const std::string type = Box("ftyp", "isom\0\0\0\0"), movie = Box("moov", "whatever");
    // A size of 1 means that the real one follows in 64 bits. Here it is 0x14, or 20: a header of
    // 16 and 4 bytes of data. The explicit lengths keep the zero bytes in the strings.
    const std::string large = std::string("\0\0\0\1mdat", 8) + std::string("\0\0\0\0\0\0\0\x14", 8) + "data";
    // Sizes that lie: past the end of the file by far, and smaller than the header that holds them.
    const std::string huge = std::string("\0\0\0\1mdat", 8) + std::string(8, '\xff') + "data";
    // 0x0f is 15, one less than the 16 bytes of the header itself.
    const std::string tiny = std::string("\0\0\0\1mdat", 8) + std::string("\0\0\0\0\0\0\0\x0f", 8) + "data";
    const struct {
        std::string bytes;
        bool reads;
    } cases[] = {
        {file, true},
        {type + movie, true},
        {type + movie + large, true},
        {type + movie + std::string("\0\0\0\0mdat", 8) + "to the end", true},
        {file.substr(0, file.size() - 1), false},
        {file + "x", false},
        {type, false},
        {movie + type, false},
        {type + movie + std::string("\0\0\0\4free", 8), false},
        {type + movie + huge, false},
        {type + movie + tiny, false},
        {std::string("\xff\xff\xff\xff", 4) + "ftyp" + movie, false},
        {"{", false},
        {"", false},
    };
    for (const auto& [bytes, reads] : cases)
        EXPECT_EQ(ReadsAsMp4(bytes), reads) << bytes.size() << " bytes";
}

} // namespace
} // namespace wisp
