#pragma once

#include <string_view>
#include <vector>

namespace wisp {

/// The bytes of "#aa", "#rrggbb" and the like, as fractions; none if the text is malformed.
std::vector<float> ParseHexBytes(std::string_view text);

} // namespace wisp
