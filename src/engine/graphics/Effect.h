#pragma once

#include "engine/base/Math.h"

namespace wisp {

/// What the device does to a sprite's pixels before it tints them. As made, it does nothing.
struct Effect {
    /// 1 leaves no colour.
    float grayscale = 0;
    /// 1 leaves a silhouette in the flat colour.
    float flatness = 0;
    Color flatColor;
    /// In texels.
    float outlineWidth = 0;
    Color outlineColor;
    /// The part of a full turn that is shown, clockwise from the top.
    float sweep = 1;
    /// The sprite's place in its texture: outlines read nothing outside it, and sweeps turn about its middle.
    Rect uv;

    bool operator==(const Effect&) const = default;
};

} // namespace wisp
