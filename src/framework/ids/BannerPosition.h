#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// The edge of the screen at which banners are shown.
WISP_ENUM(BannerPosition, Top, Bottom);

} // namespace wisp
