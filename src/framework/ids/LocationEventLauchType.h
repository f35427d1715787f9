#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// How the hero came to an event: dropped on it, walked there after a tap, or sent there by a second tap.
WISP_ENUM(LocationEventLauchType, None, DragCharacter, Click, DoubleClick);

} // namespace wisp
