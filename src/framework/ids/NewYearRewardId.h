#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// An ornament of the New Year tree. The values are positions in the stored flags.
WISP_ENUM(NewYearRewardId, RedSphere, GoldWheel, YellowSphere, LittleSnowman, FirstGarland, SecondGarland,
          StarTip, BigSnowMan, Bells);

} // namespace wisp
