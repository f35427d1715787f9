#pragma once

#include "Drawing.h"
#include "Pixels.h"

namespace wisp {

/// A part's own shapes, trimmed, with at least as many pixels as any sprite of it needs. Empty if nothing
/// shows.
struct Cutout {
    Image image;
    /// Where the image lies in the picture.
    Box bounds;
    /// The same without the clear margins.
    Box ink;
};

Cutout CutOut(const Drawing& drawing, const Drawing::Part& part);

} // namespace wisp
