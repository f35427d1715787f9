#pragma once

#include "engine/base/Image.h"

#include <string>
#include <string_view>

namespace wisp {

/// Throws a ContentError that names `source` when the bytes are not a PNG, or one too large for a texture.
Image DecodePng(std::string_view bytes, std::string_view source);

/// The bytes of a PNG file; speed counts for more than size.
std::string EncodePng(const Image& image);

} // namespace wisp
