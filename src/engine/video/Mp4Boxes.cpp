/*
 * Checks the outline of an MP4 by hopping from one top-level box to the next by the declared
 * sizes, never looking inside a box.
 */
#include "engine/video/Mp4Boxes.h"

#include <cstdint>

namespace wisp {
namespace {

constexpr uint64_t HeaderBytes = 8;
constexpr uint64_t LargeHeaderBytes = 16;

uint64_t BigEndian(std::string_view bytes) {
    uint64_t value = 0;
    // The bytes 00 00 01 02 give 258. Without the cast, a signed char of 0x80 or more would set
    // all the higher bits.
    for (const char byte : bytes)
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

} // namespace

bool ReadsAsMp4(std::string_view bytes) {
    bool first = true;
    bool movie = false;
    while (!bytes.empty()) {
        if (bytes.size() < HeaderBytes)
            return false;
        uint64_t size = BigEndian(bytes.substr(0, 4));
        const std::string_view type = bytes.substr(4, 4);
        uint64_t header = HeaderBytes;
        if (size == 1) { // The size follows in 64 bits.
            if (bytes.size() < LargeHeaderBytes)
                return false;
            size = BigEndian(bytes.substr(HeaderBytes, 8));
            header = LargeHeaderBytes;
        } else if (size == 0) { // The box runs to the end of the file.
            size = bytes.size();
        }
        // The lower bound keeps the walk moving forward, the upper one keeps it inside the bytes:
        // a declared size of 5 is refused.
        if (size < header || size > bytes.size() || (first && type != "ftyp"))
            return false;
        movie = movie || type == "moov";
        first = false;
        bytes.remove_prefix(size);
    }
    // Empty input gets here at once and gives false.
    return movie;
}

} // namespace wisp
