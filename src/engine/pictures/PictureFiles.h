#pragma once

#include <cstdint>
#include <vector>

namespace wisp {

/// What the formats of picture files share.

/// A downloaded file must not be able to ask for any amount of memory.
constexpr unsigned MostPictureSide = 8192;

/// Files keep colours as they are; the game's images keep them multiplied by alpha. Both work on four bytes
/// a pixel, red first.
void MultiplyByAlpha(std::vector<uint8_t>& pixels);
void DivideByAlpha(std::vector<uint8_t>& pixels);

} // namespace wisp
