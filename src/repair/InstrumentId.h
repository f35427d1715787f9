#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// A repair tool. The name is that of its template and of its sound.
WISP_ENUM(InstrumentId, Hand, Wrench, Screwdriver, Sponge, Drill, Secateurs, Cleanser, Battery, WD40, Trowel,
          InsulatingTape, Brush, Firehose, SmokeScreen, SweeperBrush, Broom, BroomWeb, Shovel, WateringCan,
          BrushRed, AerosolWhite = 50, AerosolGreen, AerosolBlue, AerosolYellow, AerosolRed, AerosolPink,
          AerosolGray, AerosolOrange);

} // namespace wisp
