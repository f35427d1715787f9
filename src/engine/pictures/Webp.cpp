#include "engine/pictures/Webp.h"

#include "engine/base/ContentError.h"
#include "engine/pictures/PictureFiles.h"

#include <fmt/core.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace wisp {

namespace {

constexpr uintptr_t HugePageBytes = 2 << 20;
/// A large image is kept as bands of rows, each a WebP of its own, one after the other. The decoder holds
/// a whole image of its own until it ends, beside the pixels that it writes; decoded band by band, a page
/// is held so only once and a band more.
constexpr size_t MostBytesInABand = 1 << 20;
constexpr int FewestRowsInABand = 16;
/// Bands begin with this, then their count and the whole height, so that a file cut short between two is
/// known.
constexpr std::string_view BandsHeader = "BANDS";
constexpr size_t BandsHeaderBytes = BandsHeader.size() + 8;

uint32_t LittleEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
    return value;
}

void AppendLittleEndian(std::string& bytes, uint32_t value) {
    for (size_t i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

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

bool IsOneWebp(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WEBP";
}

bool IsBands(std::string_view bytes) {
    return bytes.size() >= BandsHeaderBytes && bytes.substr(0, BandsHeader.size()) == BandsHeader;
}

} // namespace

bool IsWebp(std::string_view bytes) {
    return IsOneWebp(IsBands(bytes) ? bytes.substr(BandsHeaderBytes) : bytes);
}

Image DecodeWebp(std::string_view bytes, std::string_view source) {
    const auto error = [&](std::string_view reason) {
        return ContentError(fmt::format("{}: not a usable WebP ({})", source, reason));
    };
    struct Band {
        std::string_view bytes;
        int width = 0;
        int height = 0;
    };
    std::vector<Band> bands;
    int height = 0;
    const auto add = [&](std::string_view band) {
        Band& added = bands.emplace_back(Band{band});
        if (!WebPGetInfo(reinterpret_cast<const uint8_t*>(band.data()), band.size(), &added.width,
                         &added.height))
            throw error("its header is damaged");
        if (added.width != bands.front().width)
            throw error("its bands differ in width");
        height += added.height;
        if (added.width > static_cast<int>(MostPictureSide) || height > static_cast<int>(MostPictureSide))
            throw error(fmt::format("{} by {} is too large", added.width, height));
    };
    if (!IsBands(bytes)) {
        add(bytes);
    } else {
        for (std::string_view rest = bytes.substr(BandsHeaderBytes); !rest.empty();) {
            // The RIFF header counts what follows its first eight bytes, and a chunk is padded to an even
            // length.
            const size_t length =
                IsOneWebp(rest) ? (static_cast<size_t>(LittleEndian(rest.substr(4, 4))) + 8 + 1) & ~size_t{1}
                                : 0;
            if (length == 0 || length > rest.size())
                throw error("its bands are cut short");
            add(rest.substr(0, length));
            rest.remove_prefix(length);
        }
        if (LittleEndian(bytes.substr(BandsHeader.size(), 4)) != bands.size() ||
            LittleEndian(bytes.substr(BandsHeader.size() + 4, 4)) != static_cast<uint32_t>(height))
            throw error("its bands are cut short");
    }

    Image image{bands.front().width, height};
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    Reserve(image.pixels, rowBytes * image.height);
    image.pixels.resize(rowBytes * image.height);
    size_t offset = 0;
    for (const Band& band : bands) {
        const size_t bandBytes = rowBytes * band.height;
        if (!WebPDecodeRGBAInto(reinterpret_cast<const uint8_t*>(band.bytes.data()), band.bytes.size(),
                                image.pixels.data() + offset, bandBytes, static_cast<int>(rowBytes)))
            throw error("its pictures are damaged");
        offset += bandBytes;
    }
    MultiplyByAlpha(image.pixels);
    return image;
}

std::string EncodeWebp(const Image& image) {
    std::vector<uint8_t> pixels = image.pixels;
    DivideByAlpha(pixels);
    if (pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        throw std::invalid_argument("An image's pixels do not match its size");
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    const int bandRows =
        std::max(FewestRowsInABand, static_cast<int>(MostBytesInABand / std::max<size_t>(1, rowBytes)));
    std::string bytes;
    const int bands = std::max(1, (image.height + bandRows - 1) / bandRows);
    if (bands > 1) {
        bytes += BandsHeader;
        AppendLittleEndian(bytes, static_cast<uint32_t>(bands));
        AppendLittleEndian(bytes, static_cast<uint32_t>(image.height));
    }
    for (int band = 0, top = 0; band < bands; ++band, top += bandRows) {
        const int rows = std::min(bandRows, image.height - top);
        uint8_t* output = nullptr;
        const size_t size = WebPEncodeLosslessRGBA(pixels.data() + rowBytes * top, image.width, rows,
                                                   static_cast<int>(rowBytes), &output);
        const std::unique_ptr<uint8_t, void (*)(void*)> owned(output, WebPFree);
        if (size == 0)
            throw std::runtime_error("Cannot encode a WebP");
        bytes.append(reinterpret_cast<const char*>(output), size);
    }
    return bytes;
}

} // namespace wisp
