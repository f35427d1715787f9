#pragma once

#include "engine/base/Image.h"

#include <string>
#include <string_view>

namespace wisp {

/// A WebP, or the bands of one that `EncodeWebp` writes.
bool IsWebp(std::string_view bytes);

/// Throws a ContentError that names `source` when the bytes are not a WebP, or one too large for a texture.
Image DecodeWebp(std::string_view bytes, std::string_view source);

/// The bytes of a lossless WebP file, which takes about three quarters of the room of the PNG. Colours where
/// nothing shows may change, as the image keeps none. An image of more than a MiB is written as bands of
/// rows, each a WebP of its own, after their count and the whole height, so that it decodes a band at a
/// time: only the game reads such a file.
std::string EncodeWebp(const Image& image);

} // namespace wisp
