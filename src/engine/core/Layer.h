#pragma once

#include "engine/base/Enum.h"

#include <cstdint>

namespace wisp {

/// Decides which cameras draw an object and send it touches. Listed from the back to the front.
WISP_ENUM(Layer, World, Interface, Tutorial, Popup, Screens, Promotion, LoadScreen, Debug, System);

using LayerMask = uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(Layer layer) {
    return LayerMask{1} << static_cast<int>(layer);
}

} // namespace wisp
