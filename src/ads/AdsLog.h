#pragma once

#include <string_view>

namespace wisp {

/// The tag under which the ad layer writes to the log.
inline constexpr std::string_view AdsLogTag = "DEBUG_ADS";

} // namespace wisp
