/*
 * Converts between PNG bytes and an Image through libpng's simplified API. An Image holds colours
 * multiplied by alpha and a PNG holds them straight, so decoding multiplies as its last step and
 * encoding divides a copy first. The libpng state sits in a guard that frees it on every way out,
 * thrown errors included.
 */
#include "engine/pictures/Png.h"

#include "engine/base/ContentError.h"
#include "engine/pictures/PictureFiles.h"

#include <fmt/core.h>
#include <png.h>

namespace wisp {
namespace {

struct PngImage : png_image {
    // libpng expects the other fields to be zero and the version to be set before its first call.
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

} // namespace

Image DecodePng(std::string_view bytes, std::string_view source, unsigned mostSide) {
    const auto error = [&](std::string_view reason) {
        return ContentError(fmt::format("{}: not a usable PNG ({})", source, reason));
    };
    PngImage png;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw error(png.message);
    if (png.width > mostSide || png.height > mostSide)
        throw error(fmt::format("{} by {} is too large", png.width, png.height));

    png.format = PNG_FORMAT_RGBA;
    // Reads 16-bit samples that come without colour space information as sRGB, not as linear
    // light.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    // The size depends on the format set above: 10 by 5 pixels in RGBA take 200 bytes.
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        throw error(png.message);
    MultiplyByAlpha(image.pixels);
    return image;
}

std::string EncodePng(const Image& image) {
    std::vector<uint8_t> pixels = image.pixels;
    DivideByAlpha(pixels);

    PngImage png;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (pixels.size() != PNG_IMAGE_SIZE(png))
        throw std::invalid_argument("An image's pixels do not match its size");

    // An upper bound, so one pass is enough; the write then puts the real length in `size`.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("Cannot encode a PNG: {}", png.message));
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

} // namespace wisp
