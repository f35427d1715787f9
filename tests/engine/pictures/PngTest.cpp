/*
 * Checks that PNG encoding and decoding keep premultiplied pixels exact, and that incomplete or
 * oversized input ends in a ContentError.
 */
#include "engine/pictures/Png.h"

#include "engine/base/ContentError.h"
#include "support/Shades.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

TEST(Png, PremultipliedPixelsSurviveTheRoundTrip) {
    const Image image = EveryShadeAtEveryAlpha();
    EXPECT_TRUE(DecodePng(EncodePng(image), "test").pixels == image.pixels);
}

TEST(Png, RefusesWhatIsCutShortOrHuge) {
    const std::string whole = EncodePng(EveryShadeAtEveryAlpha());
    // A single row of 9000 pixels, complete and properly encoded, so it is the size that gets
    // refused.
    const std::string huge = EncodePng({9000, 1, std::vector<uint8_t>(9000 * 4)});
    for (const std::string& bytes :
         {std::string(), whole.substr(0, 20), whole.substr(0, whole.size() / 2), huge})
        EXPECT_THROW(DecodePng(bytes, "test"), ContentError);
}

} // namespace
} // namespace wisp
