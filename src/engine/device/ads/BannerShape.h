#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// A smart banner is as wide as the screen.
WISP_ENUM(BannerSize, Standard, Leaderboard, Smart);
WISP_ENUM(BannerEdge, Top = 1, Bottom);

struct BannerShape {
    BannerSize size = BannerSize::Standard;
    BannerEdge edge = BannerEdge::Bottom;
};

} // namespace wisp
