#pragma once

#include "engine/base/Image.h"
#include "engine/pictures/PictureFiles.h"

#include <string>
#include <string_view>

namespace wisp {

/// Throws a ContentError that names `source` when the bytes are not a PNG, or one with a side longer than
/// `mostSide`, which is read from its header before any pixel is.
Image DecodePng(std::string_view bytes, std::string_view source, unsigned mostSide = MostPictureSide);

/// The bytes of a PNG file; speed counts for more than size.
std::string EncodePng(const Image& image);

} // namespace wisp
