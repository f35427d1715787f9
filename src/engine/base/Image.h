#pragma once

#include <cstdint>
#include <vector>

namespace wisp {

/// Pixels in memory: rows from the top down, four bytes each, red first, colours multiplied by alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

} // namespace wisp
