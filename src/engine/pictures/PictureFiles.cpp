/*
 * Converts pixels in place between plain and alpha-multiplied colours, rounding to the nearest
 * step; the size must be a multiple of four.
 */
#include "engine/pictures/PictureFiles.h"

#include <algorithm>

namespace wisp {

void MultiplyByAlpha(std::vector<uint8_t>& pixels) {
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4)
        if (const int alpha = pixel[3]; alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
}

// Skips alpha 0, which cannot divide. Rounding loses a little: 200 at alpha 128 is stored as 100
// and comes back as 199. The cap serves colours above their alpha.
void DivideByAlpha(std::vector<uint8_t>& pixels) {
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4)
        if (const int alpha = pixel[3]; alpha != 255 && alpha != 0)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] =
                    static_cast<uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
}

} // namespace wisp
