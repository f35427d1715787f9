#pragma once

#include "framework/ids/LocationId.h"

#include <array>

namespace wisp {

/// The locations that have progress, in the order in which the hero visits them.
inline constexpr std::array PlayableLocations{LocationId::Avenue, LocationId::Suburb, LocationId::Docks};

} // namespace wisp
