/*
 * Measures, cuts and resizes images whose pixels lie row after row without gaps, four bytes each
 * with alpha last. Boxes are half open: right and bottom lie one past the last pixel, so
 * neighbouring boxes share an edge but no pixel. A box found round the ink can be widened where
 * its edge is soft, and may then reach past the image; cropping fills that part with clear pixels.
 * Nothing is kept between calls.
 */
#include "Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace wisp {
namespace {

constexpr size_t Channels = 4;

// Gives a const or a mutable pointer as the image is const or not. The row is widened to size_t
// before it is multiplied, so that a large image does not overflow int.
template <class AnyImage>
auto* At(AnyImage& image, int x, int y) {
    return image.pixels.data() + (static_cast<size_t>(y) * image.width + x) * Channels;
}

int Alpha(const Image& image, int x, int y) {
    return At(image, x, y)[3];
}

/// How many pixels' worth of ink a box holds.
float Coverage(const Image& image, const Box& box) {
    int sum = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            sum += Alpha(image, x, y);
    return static_cast<float>(sum) / 255;
}

/// A rounded or pointed form thins out towards its edge; a cut one is as full there as a step further in.
bool IsCut(const Image& image, const Box& edge, int inwardX, int inwardY) {
    constexpr float ShortestCut = 2, SteepestSlope = 1.5f;
    // Clipped, since in an image one pixel wide or high the step inward leaves it; the inner strip
    // is then empty and its coverage nought.
    const Box inner = edge.Moved(inwardX, inwardY).Within({0, 0, image.width, image.height});
    const float coverage = Coverage(image, edge);
    // With 8 pixels' worth of ink a step further in, an edge of 6.5 counts as cut and one of 6
    // does not.
    return coverage >= ShortestCut && coverage >= Coverage(image, inner) - SteepestSlope;
}

/// The old pixels that one new pixel covers along one axis, and the share of each.
struct Footprint {
    int first = 0;
    std::vector<float> weights;
};

// Each footprint's weights add up to one. Five pixels made into two give a step of 2.5: the first
// takes pixels 0 to 2 with 0.4, 0.4 and 0.2, the second pixels 2 to 4 with 0.2, 0.4 and 0.4.
std::vector<Footprint> Footprints(int oldCount, int newCount) {
    const double step = static_cast<double>(oldCount) / newCount;
    std::vector<Footprint> footprints(newCount);
    for (int i = 0; i < newCount; ++i) {
        // Rounding could put the last end a hair past the old count, and the loop below would then
        // take a pixel beyond the image.
        const double from = i * step, to = std::min<double>((i + 1) * step, oldCount);
        footprints[i].first = static_cast<int>(from);
        for (int old = footprints[i].first; old < to; ++old)
            footprints[i].weights.push_back(
                static_cast<float>((std::min<double>(old + 1, to) - std::max<double>(old, from)) / step));
    }
    return footprints;
}

} // namespace

Box Box::United(const Box& other) const {
    // An empty box still has corners, which would stretch the result if they were counted.
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Box Box::Within(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Image BlankImage(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * Channels)};
}

Box InkBounds(const Image& image) {
    Box ink;
    for (int y = 0; y < image.height; ++y) {
        Box row{0, y, image.width, y + 1};
        while (!row.IsEmpty() && Alpha(image, row.left, y) == 0)
            ++row.left;
        while (!row.IsEmpty() && Alpha(image, row.right - 1, y) == 0)
            --row.right;
        // A clear row has shrunk to nothing by now, and so adds nothing.
        ink = ink.United(row);
    }
    // In a wholly clear image, what is left is the last row's collapsed box, whose corners mean
    // nothing.
    return ink.IsEmpty() ? Box{} : ink;
}

bool IsOpaque(const Image& image) {
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += Channels)
        if (image.pixels[alpha] != 255)
            return false;
    return true;
}

Image Crop(const Image& image, const Box& box) {
    Image cropped = BlankImage(box.Width(), box.Height());
    const Box shared = box.Within({0, 0, image.width, image.height});
    // With box.left at -3, the image's column 0 lands in column 3 of the result.
    for (int y = shared.top; y < shared.bottom; ++y)
        std::memcpy(At(cropped, shared.left - box.left, y - box.top), At(image, shared.left, y),
                    shared.Width() * Channels);
    return cropped;
}

Box WithSoftMargins(const Image& image, const Box& ink, int margin) {
    const auto [left, top, right, bottom] = ink;
    return {IsCut(image, {left, top, left + 1, bottom}, 1, 0) ? left : left - margin,
            IsCut(image, {left, top, right, top + 1}, 0, 1) ? top : top - margin,
            IsCut(image, {right - 1, top, right, bottom}, -1, 0) ? right : right + margin,
            IsCut(image, {left, bottom - 1, right, bottom}, 0, -1) ? bottom : bottom + margin};
}

Image Shrink(const Image& image, int width, int height) {
    if (width == image.width && height == image.height)
        return image;
    const auto columns = Footprints(image.width, width), rows = Footprints(image.height, height);
    Image shrunk = BlankImage(width, height);
    std::vector<float> line(image.width * Channels);
    uint8_t* out = shrunk.pixels.data();
    for (const Footprint& row : rows) {
        std::ranges::fill(line, 0.0f);
        const uint8_t* old = At(image, 0, row.first);
        // The rows of a footprint follow each other in memory, so one pointer runs on through them
        // all.
        for (const float weight : row.weights)
            for (float& sum : line)
                sum += weight * *old++;
        for (const Footprint& column : columns) {
            float sums[Channels] = {};
            const float* value = &line[column.first * Channels];
            for (const float weight : column.weights)
                for (float& sum : sums)
                    sum += weight * *value++;
            for (const float sum : sums)
                *out++ = static_cast<uint8_t>(std::lround(sum));
        }
    }
    return shrunk;
}

// Nothing is clipped here: the page must have room for the padding on all four sides, and the
// image at least one pixel.
void PasteWithPadding(Image& page, const Image& image, int x, int y, int padding) {
    for (int row = -padding; row < image.height + padding; ++row) {
        // For a height of 10 and a padding of 2, rows -2 to 11 read rows 0, 0, 0, 1 and so on to
        // 9, 9, 9. The side columns are filled in the padding rows too, so the corners repeat the
        // corner pixels.
        const int source = std::clamp(row, 0, image.height - 1);
        std::memcpy(At(page, x, y + row), At(image, 0, source), image.width * Channels);
        for (int step = 1; step <= padding; ++step) {
            std::memcpy(At(page, x - step, y + row), At(image, 0, source), Channels);
            std::memcpy(At(page, x + image.width - 1 + step, y + row), At(image, image.width - 1, source),
                        Channels);
        }
    }
}

} // namespace wisp
