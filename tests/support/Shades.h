#pragma once

#include "engine/base/Image.h"

#include <algorithm>
#include <cstdint>

namespace wisp {

/// Every shade at every alpha, where no colour is left under a clear pixel: that one has nothing to keep.
inline Image EveryShadeAtEveryAlpha() {
    Image image{256, 256};
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int shade = 0; shade < 256; ++shade)
            for (const int channel : {std::min(shade, alpha), 0, alpha, alpha})
                image.pixels.push_back(static_cast<uint8_t>(channel));
    return image;
}

} // namespace wisp
