#include "Pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wisp {
namespace {

enum class Fill : uint8_t { Clear, Blended, Solid, Flat };

/// Flat cells of one colour in no more than so many rectangles; the rest are drawn from the texture.
constexpr int MostFlatPieces = 16;

/// Counts the pixels of a kind in any box in constant time.
class Tally {
public:
    /// `counts(x, y)` tells whether to count a pixel.
    template <class Counts>
    Tally(const Image& image, Counts counts)
        : _width(image.width + 1), _sums(static_cast<size_t>(_width) * (image.height + 1)) {
        for (int y = 0; y < image.height; ++y) {
            long row = 0;
            for (int x = 0; x < image.width; ++x) {
                row += counts(x, y);
                At(x + 1, y + 1) = At(x + 1, y) + row;
            }
        }
    }

    long In(const Box& box) const {
        return At(box.right, box.bottom) - At(box.left, box.bottom) - At(box.right, box.top) +
               At(box.left, box.top);
    }

private:
    long& At(int x, int y) { return _sums[static_cast<size_t>(y) * _width + x]; }
    long At(int x, int y) const { return _sums[static_cast<size_t>(y) * _width + x]; }

    int _width;
    std::vector<long> _sums;
};

const uint8_t* PixelAt(const Image& image, int x, int y) {
    return &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
}

bool SamePixels(const Image& image, int x, int y, int otherX, int otherY) {
    return std::equal(PixelAt(image, x, y), PixelAt(image, x, y) + 4, PixelAt(image, otherX, otherY));
}

/// The largest rectangle of cells that are all taken, by the tallest column of them above each cell.
template <class Taken>
Box LargestOf(int columns, int rows, Taken taken) {
    Box best;
    std::vector<int> heights(columns + 1, 0);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            heights[column] = taken(column, row) ? heights[column] + 1 : 0;
        // Columns whose height has not yet ended, lowest first; the one past the end ends them all.
        std::vector<int> rising;
        for (int column = 0; column <= columns; ++column) {
            while (!rising.empty() && heights[rising.back()] >= heights[column]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const Box box{left, row + 1 - height, column, row + 1};
                if (box.Width() * box.Height() > best.Width() * best.Height())
                    best = box;
            }
            rising.push_back(column);
        }
    }
    return best;
}

} // namespace

std::vector<Piece> CutIntoPieces(const Image& image, int reach, int cell, int smallestSolid,
                                 int smallestFlat) {
    const Box whole{0, 0, image.width, image.height};
    const auto alpha = [&](int x, int y) { return PixelAt(image, x, y)[3]; };
    const Tally ink(image, [&](int x, int y) { return alpha(x, y) > 0; });
    const Tally holes(image, [&](int x, int y) { return alpha(x, y) < 255; });
    // Where a pixel differs from the next one across, and from the next one down.
    const Tally changesAcross(
        image, [&](int x, int y) { return x + 1 < image.width && !SamePixels(image, x, y, x + 1, y); });
    const Tally changesDown(
        image, [&](int x, int y) { return y + 1 < image.height && !SamePixels(image, x, y, x, y + 1); });
    const int columns = (image.width + cell - 1) / cell, rows = (image.height + cell - 1) / cell;
    // In cells, then in pixels.
    const auto toPixels = [&](const Box& cells) {
        return Box{cells.left * cell, cells.top * cell, cells.right * cell, cells.bottom * cell}.Within(
            whole);
    };
    std::vector<Fill> fills(static_cast<size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Beyond the image the texture repeats its edge, which the clamped box stands for.
            const Box read = toPixels({column, row, column + 1, row + 1}).Grown(reach).Within(whole);
            const bool flat = changesAcross.In({read.left, read.top, read.right - 1, read.bottom}) == 0 &&
                              changesDown.In({read.left, read.top, read.right, read.bottom - 1}) == 0;
            fills[row * columns + column] = flat && alpha(read.left, read.top) > 0 ? Fill::Flat
                                            : holes.In(read) == 0                  ? Fill::Solid
                                            : ink.In(read) > 0                     ? Fill::Blended
                                                                                   : Fill::Clear;
        }
    const auto fillAt = [&](int column, int row) -> Fill& { return fills[row * columns + column]; };
    std::vector<std::array<uint8_t, 4>> colors(fills.size());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Box box = toPixels({column, row, column + 1, row + 1});
            std::copy_n(PixelAt(image, box.left, box.top), 4, colors[row * columns + column].begin());
        }
    const auto colorAt = [&](int column, int row) { return colors[row * columns + column]; };

    std::vector<Piece> pieces;
    // Of one colour throughout, which needs no texture: the largest rectangles first, of any colour.
    for (int count = 0; count < MostFlatPieces; ++count) {
        Box best;
        std::array<uint8_t, 4> bestColor{};
        std::vector<std::array<uint8_t, 4>> tried;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                if (fillAt(column, row) != Fill::Flat ||
                    std::ranges::find(tried, colorAt(column, row)) != tried.end())
                    continue;
                const auto color = colorAt(column, row);
                tried.push_back(color);
                const Box box = LargestOf(columns, rows, [&](int x, int y) {
                    return fillAt(x, y) == Fill::Flat && colorAt(x, y) == color;
                });
                if (box.Width() * box.Height() > best.Width() * best.Height()) {
                    best = box;
                    bestColor = color;
                }
            }
        if (best.Width() * best.Height() < smallestFlat)
            break;
        pieces.push_back({toPixels(best), bestColor[3] == 255, bestColor});
        for (int row = best.top; row < best.bottom; ++row)
            for (int column = best.left; column < best.right; ++column)
                fillAt(column, row) = Fill::Clear;
    }
    // The flat cells left over are read from the texture.
    for (size_t i = 0; i < fills.size(); ++i)
        if (fills[i] == Fill::Flat)
            fills[i] = colors[i][3] == 255 ? Fill::Solid : Fill::Blended;

    // The solid part in a few large rectangles, which a software renderer can skip whole tiles under.
    for (;;) {
        const Box solid = LargestOf(columns, rows, [&](int x, int y) { return fillAt(x, y) == Fill::Solid; });
        const Box pixels = toPixels(solid);
        if (std::min(pixels.Width(), pixels.Height()) < smallestSolid)
            break;
        pieces.push_back({pixels, true});
        for (int row = solid.top; row < solid.bottom; ++row)
            for (int column = solid.left; column < solid.right; ++column)
                fills[row * columns + column] = Fill::Clear;
    }
    // The rest in runs along the rows, each of which goes on down while the next row has the same.
    const auto shows = [&](int column, int row) { return fills[row * columns + column] != Fill::Clear; };
    std::vector<Box> open;
    const auto close = [&](const Box& run) {
        const Box box = toPixels(run);
        pieces.push_back({box, holes.In(box.Grown(reach).Within(whole)) == 0});
    };
    for (int row = 0; row < rows; ++row) {
        std::vector<Box> runs;
        for (int column = 0; column < columns; ++column) {
            if (!shows(column, row))
                continue;
            if (!runs.empty() && runs.back().right == column)
                ++runs.back().right;
            else
                runs.push_back({column, row, column + 1, row + 1});
        }
        for (Box& run : runs) {
            const auto same = std::ranges::find_if(
                open, [&](const Box& above) { return above.left == run.left && above.right == run.right; });
            if (same != open.end()) {
                run.top = same->top;
                open.erase(same);
            }
        }
        for (const Box& ended : open)
            close(ended);
        open = std::move(runs);
    }
    for (const Box& ended : open)
        close(ended);

    if (pieces.size() == 1 && pieces.front().box == whole && !pieces.front().solid)
        return {};
    return pieces;
}

std::vector<Piece> CutIntoBands(const Image& image) {
    // Further from the even change than this, and the band ends.
    constexpr int MostStray = 1;
    std::vector<std::array<uint8_t, 4>> rows;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 1; x < image.width; ++x)
            if (!SamePixels(image, x, y, 0, y))
                return {};
        rows.emplace_back();
        std::copy_n(PixelAt(image, 0, y), 4, rows.back().begin());
    }
    const auto even = [&](int top, int bottom) {
        for (int y = top + 1; y < bottom; ++y)
            for (size_t channel = 0; channel < 4; ++channel) {
                const float share = static_cast<float>(y - top) / static_cast<float>(bottom - top);
                const float expected =
                    rows[top][channel] + share * (rows[bottom][channel] - rows[top][channel]);
                if (std::abs(expected - rows[y][channel]) > MostStray)
                    return false;
            }
        return true;
    };
    std::vector<Piece> bands;
    for (int top = 0; top < image.height;) {
        int bottom = top;
        while (bottom + 1 < image.height && even(top, bottom + 1))
            ++bottom;
        const bool solid = rows[top][3] == 255 && rows[bottom][3] == 255;
        bands.push_back({{0, top, image.width, bottom + 1}, solid, rows[top], rows[bottom]});
        top = bottom + 1;
    }
    return bands;
}

} // namespace wisp
