#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// The game's popups, then from 150 on those of the services.
WISP_ENUM(PopupId, None = 0, LostInternet = 2, Win, Reward, StartGameCycle, SuperEventCat, SuperEventFire,
          SuperEventStorm, Settings, Rate, SuburbOpenForAds, ComingSoon, Push = 150, NewYearReward,
          PopupParentControlAge, Languages = 157);

} // namespace wisp
