/*
 * Checks the WebP encoder and decoder against each other, with a small image and with one large
 * enough to be stored in several bands. Each band starts with its own "RIFF", and the tests find
 * the bands by that mark in order to cut, replace or repeat them. Such damage has to end in a
 * ContentError instead of an incomplete image.
 */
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

/// Tall enough to be written in bands, each of which differs from the next.
Image Tall() {
    Image image{300, 2000, std::vector<uint8_t>(size_t{300} * 2000 * 4)};
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const size_t row = i / (300 * 4);
        // Red takes the row's low byte and green its high byte, so row 300 gives 44 and 1, and no
        // two of the 2000 rows are alike.
        image.pixels[i] = static_cast<uint8_t>(row);
        image.pixels[i + 1] = static_cast<uint8_t>(row >> 8);
        image.pixels[i + 2] = static_cast<uint8_t>(i / 4 % 300);
        image.pixels[i + 3] = 255;
    }
    return image;
}

TEST(Webp, ALargeImageDecodesBandByBandToTheSamePixels) {
    const Image image = Tall();
    const std::string bytes = EncodeWebp(image);
    ASSERT_TRUE(IsWebp(bytes));
    EXPECT_NE(bytes.find("RIFF", bytes.find("RIFF") + 1), std::string::npos) << "written in one piece";
    const Image decoded = DecodeWebp(bytes, "test");
    EXPECT_EQ(decoded.width, image.width);
    EXPECT_EQ(decoded.height, image.height);
    EXPECT_TRUE(decoded.pixels == image.pixels);
}

TEST(Webp, RefusesBandsThatAreCutShortOrDoNotFit) {
    const std::string bytes = EncodeWebp(Tall());
    const size_t firstBand = bytes.find("RIFF"), secondBand = bytes.find("RIFF", firstBand + 1);
    ASSERT_NE(secondBand, std::string::npos);
    const size_t lastBand = bytes.rfind("RIFF");
    std::string otherHeight = bytes;
    // Changes what stands before the first band while the bands themselves stay intact.
    otherHeight[firstBand - 4] ^= 1;
    const std::string narrower = EncodeWebp({200, 900, std::vector<uint8_t>(size_t{200} * 900 * 4)});
    // Cuts at the start of a band leave whole bands but too few rows, while the other cuts end
    // inside a band. Of the last two cases, one ends in a band 200 pixels wide instead of 300 and
    // the other has a band too many.
    for (const std::string& damaged :
         {bytes.substr(0, secondBand), bytes.substr(0, lastBand), bytes.substr(0, bytes.size() - 1),
          bytes.substr(0, secondBand + 20), otherHeight, bytes.substr(0, lastBand) + narrower,
          bytes + bytes.substr(firstBand, secondBand - firstBand)})
        EXPECT_THROW(DecodeWebp(damaged, "test"), ContentError) << damaged.size();
}

} // namespace
} // namespace wisp
