#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// Whether an event starts at a tap or only after a rewarded ad.
WISP_ENUM(EventAccessType, free, reward);

} // namespace wisp
