#include "engine/pictures/Webp.h"

#include "engine/base/ContentError.h"
#include "engine/pictures/PictureFiles.h"

#include <fmt/core.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <sys/mman.h>

#include <cstdint>
#include <memory>

namespace wisp {

namespace {

constexpr uintptr_t HugePageBytes = 2 << 20;

/// Room for a page's pixels, where the system allows it in pages of 2 MiB: the kernel then hands over far
/// fewer of them as the decoder writes, which saves a sixth of the time that a street's page takes to decode.
void Reserve(std::vector<uint8_t>& pixels, size_t bytes) {
    pixels.reserve(bytes);
    const auto start = reinterpret_cast<uintptr_t>(pixels.data());
    const uintptr_t first = (start + HugePageBytes - 1) & ~(HugePageBytes - 1);
    const uintptr_t last = (start + bytes) & ~(HugePageBytes - 1);
    // Only a hint: where it is refused, the pixels come in small pages as before.
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace

bool IsWebp(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WEBP";
}

Image DecodeWebp(std::string_view bytes, std::string_view source) {
    const auto error = [&](std::string_view reason) {
        return ContentError(fmt::format("{}: not a usable WebP ({})", source, reason));
    };
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    Image image;
    if (!WebPGetInfo(data, bytes.size(), &image.width, &image.height))
        throw error("its header is damaged");
    if (image.width > static_cast<int>(MostPictureSide) || image.height > static_cast<int>(MostPictureSide))
        throw error(fmt::format("{} by {} is too large", image.width, image.height));
    const int rowBytes = image.width * 4;
    Reserve(image.pixels, static_cast<size_t>(rowBytes) * image.height);
    image.pixels.resize(static_cast<size_t>(rowBytes) * image.height);
    if (!WebPDecodeRGBAInto(data, bytes.size(), image.pixels.data(), image.pixels.size(), rowBytes))
        throw error("its pictures are damaged");
    MultiplyByAlpha(image.pixels);
    return image;
}

std::string EncodeWebp(const Image& image) {
    std::vector<uint8_t> pixels = image.pixels;
    DivideByAlpha(pixels);
    if (pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        throw std::invalid_argument("An image's pixels do not match its size");
    uint8_t* output = nullptr;
    const size_t size =
        WebPEncodeLosslessRGBA(pixels.data(), image.width, image.height, image.width * 4, &output);
    const std::unique_ptr<uint8_t, void (*)(void*)> owned(output, WebPFree);
    if (size == 0)
        throw std::runtime_error("Cannot encode a WebP");
    return {reinterpret_cast<const char*>(output), size};
}

} // namespace wisp
