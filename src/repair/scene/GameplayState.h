/*
 * Declares the three states init, started and completed, in that order.
 */
#pragma once

#include "engine/base/Enum.h"

namespace wisp {

WISP_ENUM(GameplayState, init, started, completed);

} // namespace wisp
