#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// A scene. The member's name is that of its file.
WISP_ENUM(LevelId, Logo, MenuMain, MenuChoose, Locations, Gameplay, Debug = 10);

} // namespace wisp
