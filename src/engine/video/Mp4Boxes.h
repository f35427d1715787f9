#pragma once

#include <string_view>

namespace wisp {

/// Whether the bytes are laid out as an MP4 file: boxes that follow one another to the very end, the file
/// type first and the movie's description among them. Says nothing of whether the pictures decode.
bool ReadsAsMp4(std::string_view bytes);

} // namespace wisp
