/*
 * Turns pairs of hex digits into fractions of 255: "#ff00" gives 1 and 0.
 */
#include "engine/base/HexBytes.h"

#include <charconv>
#include <cstdint>

namespace wisp {

std::vector<float> ParseHexBytes(std::string_view text) {
    std::vector<float> bytes;
    // A "#" and whole pairs make an odd length, so the loop below lands exactly on the end.
    if (!text.starts_with('#') || text.size() % 2 == 0)
        return {};
    for (const char* digits = text.data() + 1; digits != text.data() + text.size(); digits += 2) {
        uint8_t byte = 0;
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
            return {};
        bytes.push_back(static_cast<float>(byte) / 255);
    }
    return bytes;
}

} // namespace wisp
