#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// The member's name is that of its group in the mixer.
WISP_ENUM(SoundGroup, Sfx, Music, Voice);

} // namespace wisp
