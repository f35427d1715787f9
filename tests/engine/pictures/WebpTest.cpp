#include "engine/pictures/Webp.h"

#include "engine/base/ContentError.h"
#include "support/Shades.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

TEST(Webp, PremultipliedPixelsSurviveTheRoundTrip) {
    const Image image = EveryShadeAtEveryAlpha();
    const std::string bytes = EncodeWebp(image);
    ASSERT_TRUE(IsWebp(bytes));
    const Image decoded = DecodeWebp(bytes, "test");
    EXPECT_EQ(decoded.width, 256);
    EXPECT_EQ(decoded.height, 256);
    EXPECT_TRUE(decoded.pixels == image.pixels);
}

TEST(Webp, RefusesWhatIsCutShortOrHuge) {
    const std::string whole = EncodeWebp(EveryShadeAtEveryAlpha());
    const std::string huge = EncodeWebp({9000, 1, std::vector<uint8_t>(9000 * 4)});
    for (const std::string& bytes :
         {std::string(), whole.substr(0, 20), whole.substr(0, whole.size() / 2), huge})
        EXPECT_THROW(DecodeWebp(bytes, "test"), ContentError);
    EXPECT_FALSE(IsWebp("\x89PNG\r\n\x1a\n...."));
}

} // namespace
} // namespace wisp
