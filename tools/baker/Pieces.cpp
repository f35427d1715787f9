#include "Pieces.h"

#include <algorithm>
#include <cstdint>

namespace wisp {
namespace {

enum class Fill : uint8_t { Clear, Blended, Solid };

/// Counts the pixels of a kind in any box in constant time.
class Tally {
public:
    template <class Counts>
    Tally(const Image& image, Counts counts)
        : _width(image.width + 1), _sums(static_cast<size_t>(_width) * (image.height + 1)) {
        for (int y = 0; y < image.height; ++y) {
            long row = 0;
            for (int x = 0; x < image.width; ++x) {
                row += counts(image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3]);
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

/// The largest rectangle of cells that are all solid, by the tallest column of them above each cell.
Box LargestSolid(const std::vector<Fill>& fills, int columns, int rows) {
    Box best;
    std::vector<int> heights(columns + 1, 0);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            heights[column] = fills[row * columns + column] == Fill::Solid ? heights[column] + 1 : 0;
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

std::vector<Piece> CutIntoPieces(const Image& image, int reach, int cell, int smallestSolid) {
    const Box whole{0, 0, image.width, image.height};
    const Tally ink(image, [](uint8_t alpha) { return alpha > 0; });
    const Tally holes(image, [](uint8_t alpha) { return alpha < 255; });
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
            fills[row * columns + column] = holes.In(read) == 0 ? Fill::Solid
                                            : ink.In(read) > 0  ? Fill::Blended
                                                                : Fill::Clear;
        }

    // The solid part in a few large rectangles, which a software renderer can skip whole tiles under.
    std::vector<Piece> pieces;
    for (;;) {
        const Box solid = LargestSolid(fills, columns, rows);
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
    const auto close = [&](const Box& run) { pieces.push_back({toPixels(run), false}); };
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

} // namespace wisp
