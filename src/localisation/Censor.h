#pragma once

#include <string_view>

namespace wisp {

namespace Censor {

/// Whether the text starts with an obscene Russian word, even one spaced out or written with look-alikes.
bool ContainsObsceneLanguage(std::string_view text);

} // namespace Censor

} // namespace wisp
