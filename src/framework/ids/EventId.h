#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// A repair event: Loc1 is the Avenue, Loc2 the Suburb and Loc3 the Docks.
WISP_ENUM(EventId, none, Loc1Bellby, Loc1SchoolBuilding, Loc1Tibbo, Loc1PostBuilding, Loc1PostBox, Loc1Odo,
          Loc1Murko, Loc1Sign, Loc1Bench, Loc1SuperCat = 19, Loc2Murko = 21, Loc2Bench, Loc2Wimble,
          Loc2DorroLumiPexa, Loc2Tolly, Loc2LampPost, Loc2ChargeStation, Loc2House, Loc2Fence,
          Loc2SuperFire = 39, Loc3Zeno = 41, Loc3Plimbo, Loc3Selka, Loc3Nuna, Loc3StockPart1, Loc3StockPart2,
          Loc3StockPart3, Loc3Hobb, Loc3SignRubbish, Loc3Quin, Loc3Ravo, Loc3PostBox, Loc3DorroLumiPexa,
          Loc3LampPost, Loc3SuperGoods = 59);

inline bool IsSuperEvent(EventId event) {
    return NameOf(event).find("Super") != std::string_view::npos;
}

} // namespace wisp
