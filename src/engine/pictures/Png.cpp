#include "engine/pictures/Png.h"

#include "engine/base/ContentError.h"

#include <fmt/core.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>

namespace wisp {
namespace {

/// A downloaded file must not be able to ask for any amount of memory.
constexpr unsigned MaxSide = 8192;

struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

void MultiplyByAlpha(std::vector<uint8_t>& pixels) {
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4)
        if (const int alpha = pixel[3]; alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
}

void DivideByAlpha(std::vector<uint8_t>& pixels) {
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4)
        if (const int alpha = pixel[3]; alpha != 255 && alpha != 0)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] =
                    static_cast<uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
}

std::string EncodeFast(const std::vector<uint8_t>& pixels, png_uint_32 width, png_uint_32 height) {
    PngImage png;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("Cannot encode a PNG: {}", png.message));
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

/// The simple interface offers no choice of compression, so this one takes the long way round.
std::string EncodeSmall(const std::vector<uint8_t>& pixels, png_uint_32 width, png_uint_32 height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::bad_alloc();
    }
    std::string bytes;
    // libpng reports a failure by a long jump back to here; nothing that it jumps over needs destroying.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("Cannot encode a PNG");
    }
    png_set_write_fn(
        png, &bytes,
        [](png_structp writer, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(writer))
                ->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_set_compression_mem_level(png, MAX_MEM_LEVEL);
    png_write_info(png, info);
    for (png_uint_32 row = 0; row < height; ++row)
        png_write_row(png, pixels.data() + size_t{row} * width * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace

Image DecodePng(std::string_view bytes, std::string_view source) {
    const auto error = [&](std::string_view reason) {
        return ContentError(fmt::format("{}: not a usable PNG ({})", source, reason));
    };
    PngImage png;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw error(png.message);
    if (png.width > MaxSide || png.height > MaxSide)
        throw error(fmt::format("{} by {} is too large", png.width, png.height));

    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        throw error(png.message);
    MultiplyByAlpha(image.pixels);
    return image;
}

std::string EncodePng(const Image& image, PngPacking packing) {
    std::vector<uint8_t> pixels = image.pixels;
    DivideByAlpha(pixels);
    const auto width = static_cast<png_uint_32>(image.width), height = static_cast<png_uint_32>(image.height);
    if (pixels.size() != size_t{width} * height * 4)
        throw std::invalid_argument("An image's pixels do not match its size");
    return packing == PngPacking::Fast ? EncodeFast(pixels, width, height)
                                       : EncodeSmall(pixels, width, height);
}

} // namespace wisp
