#pragma once

#include "engine/base/Image.h"

namespace wisp {

class DrawList;

/// Turns draw lists into pixels. Showing them is the host's business.
class IGraphicsDevice {
public:
    virtual ~IGraphicsDevice() = default;

    /// Draws a whole frame of this size in pixels.
    virtual void Draw(const DrawList& list, int width, int height) = 0;
    /// The frame last drawn; ask before it is shown.
    virtual Image ReadFrame() = 0;
};

} // namespace wisp
