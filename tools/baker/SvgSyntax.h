#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace wisp {

/// Numbers between spaces or commas; nothing if there is anything else.
std::optional<std::vector<float>> ParseNumbers(std::string_view text);

/// The value of a `transform` attribute; nothing if it is malformed.
std::optional<Affine> ParseTransform(std::string_view text);

/// The id of each url(#id) in an attribute or a style sheet.
std::vector<std::string_view> UrlReferences(std::string_view text);

} // namespace wisp
