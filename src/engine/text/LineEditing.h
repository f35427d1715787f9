#pragma once

#include <string>
#include <string_view>

namespace wisp {

/// Applies keys, as `Input::TypedText` gives them, to a line of UTF-8. True if Enter has ended the line; the
/// keys after it are dropped.
bool TypeInto(std::string& line, std::string_view keys);

} // namespace wisp
