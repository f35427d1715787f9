#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// The flavour of the build. Premium has everything unlocked and no ads.
WISP_ENUM(BuildType, Freemium, Premium, AdsOnly);

} // namespace wisp
