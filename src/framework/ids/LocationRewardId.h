#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// A street decoration, earned by a completed cycle.
WISP_ENUM(LocationRewardId, none, Murko, Hydrant, Flowers, Balloons, Billboard, loc2reward1 = 11, loc2reward2,
          loc2reward3, loc2reward4, loc2reward5, loc3reward1 = 21, loc3reward2, loc3reward3, loc3reward4,
          loc3reward5);

} // namespace wisp
