#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// How a location is opened: Ads by watching ads, while Vip is treated like Free.
WISP_ENUM(ContentType, Free, Ads, Vip);

} // namespace wisp
