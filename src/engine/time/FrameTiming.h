#pragma once

#include "engine/time/Clock.h"

namespace wisp {

/// The real time between the last two drawn frames, as `GetWorld().Shared<FrameTiming>()`. It is for metres
/// only: the game itself goes by the Clock.
struct FrameTiming {
    float seconds = static_cast<float>(Clock::Step);
};

} // namespace wisp
