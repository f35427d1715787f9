#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// The member's name is the property's name on the wire.
WISP_ENUM(AnalyticsUserPropertyId, Language, CycleNumber, MonetizationType = 3, TrafficSource,
          BannersPerUser = 10, InterstitialsPerUser, RewardsPerUser, DeviceLanguage = 20);

} // namespace wisp
