#include "Pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wisp {
namespace {

enum class Fill : uint8_t { Clear, Blended, Solid, Flat };

/// Flat cells of one colour in no more than so many rectangles; the rest are drawn from the texture.
constexpr int MostFlatPieces = 16;
/// An outline of more corners costs more in quads than it saves in pixels.
constexpr size_t MostOutlineCorners = 8;
/// Outlines that cover more of their cells than this save too little for their quads.
constexpr double LargestOutlinedShare = 0.75;
/// Of the outlines that stand in for a group of cells: past so many, a few rectangles cost less.
constexpr size_t MostOutlinesInAGroup = 16;
/// Of the rectangles noted as hiding what lies under a blended piece: each that cuts a quad under it costs up
/// to three more.
constexpr size_t MostHidingRectangles = 3;
/// Of those noted for a whole picture, which may span many of its pieces, as a roof's or a hull's inside
/// does.
constexpr size_t MostHidingInsides = 4;

/// Exact for whole pixels, as floats are not.
using Point = glm::dvec2;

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

/// The largest rectangle of cells that are all taken, by the tallest column of them above each cell, of
/// those at least `least` cells wide and high.
template <class Taken>
Box LargestOf(int columns, int rows, Taken taken, int least = 1) {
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
                if (std::min(box.Width(), box.Height()) >= least &&
                    box.Width() * box.Height() > best.Width() * best.Height())
                    best = box;
            }
            rising.push_back(column);
        }
    }
    return best;
}

/// The cells for which `shows` is true in runs along the rows, each of which goes on down while the next row
/// has the same.
template <class Shows>
std::vector<Box> Runs(int columns, int rows, Shows shows) {
    std::vector<Box> ended, open;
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
        ended.insert(ended.end(), open.begin(), open.end());
        open = std::move(runs);
    }
    ended.insert(ended.end(), open.begin(), open.end());
    return ended;
}

/// Whether each pixel of the image, drawn from the largest level of the texels at any of their sizes,
/// reads a texel for which `counts(alpha)` is true. A point of the image reads the texels whose middles lie
/// within one of where it falls among them, and beyond the edge the page repeats the edge's texels.
template <class Counts>
std::vector<uint8_t> ReadFromTexels(const Image& image, const std::vector<Image>& sizes, Counts counts) {
    // Beyond what a point's place among the texels may be rounded by.
    constexpr double Slack = 0.01;
    std::vector<uint8_t> reads(static_cast<size_t>(image.width) * image.height);
    for (const Image& texels : sizes) {
        const Tally counted(texels, [&](int x, int y) { return counts(PixelAt(texels, x, y)[3]); });
        // The texels that the points within each column, and each row, of the image's pixels read.
        const auto spans = [&](int pixels, int count) {
            std::vector<std::pair<int, int>> spans;
            const double step = static_cast<double>(count) / pixels;
            for (int at = 0; at < pixels; ++at)
                spans.emplace_back(
                    std::clamp(static_cast<int>(std::floor(at * step - 0.5 - Slack)), 0, count - 1),
                    std::clamp(static_cast<int>(std::floor((at + 1) * step - 0.5 + Slack)) + 1, 0,
                               count - 1));
            return spans;
        };
        const auto columns = spans(image.width, texels.width), rows = spans(image.height, texels.height);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                reads[static_cast<size_t>(y) * image.width + x] |=
                    counted.In({columns[x].first, rows[y].first, columns[x].second + 1, rows[y].second + 1}) >
                    0;
    }
    return reads;
}

/// The box less its edges' rows and columns of pixels that read only clear texels, the filter reaching so
/// far, its sides kept to multiples of the grain.
Box Trimmed(const Box& box, const Tally& ink, int within, int grain, const Box& whole) {
    const auto reads = [&](const Box& pixels) { return ink.In(pixels.Grown(within).Within(whole)) > 0; };
    Box trimmed = box;
    while (trimmed.top < trimmed.bottom &&
           !reads({trimmed.left, trimmed.top, trimmed.right, trimmed.top + 1}))
        ++trimmed.top;
    while (trimmed.top < trimmed.bottom &&
           !reads({trimmed.left, trimmed.bottom - 1, trimmed.right, trimmed.bottom}))
        --trimmed.bottom;
    while (trimmed.left < trimmed.right &&
           !reads({trimmed.left, trimmed.top, trimmed.left + 1, trimmed.bottom}))
        ++trimmed.left;
    while (trimmed.left < trimmed.right &&
           !reads({trimmed.right - 1, trimmed.top, trimmed.right, trimmed.bottom}))
        --trimmed.right;
    if (trimmed.IsEmpty())
        return box;
    const auto down = [&](int at) { return at / grain * grain; };
    const auto up = [&](int at) { return (at + grain - 1) / grain * grain; };
    return Box{down(trimmed.left), down(trimmed.top), up(trimmed.right), up(trimmed.bottom)}.Within(box);
}

double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// The corners of the smallest convex outline round the points, each turning the same way, none in line.
std::vector<Point> ConvexHull(std::vector<Point> points) {
    std::ranges::sort(points, [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
        return points;
    // The lower chain from left to right, then the upper one back.
    std::vector<Point> hull;
    const auto add = [&](Point point, size_t chainStart) {
        while (hull.size() >= chainStart + 2 &&
               Cross(hull.back() - hull[hull.size() - 2], point - hull[hull.size() - 2]) <= 0)
            hull.pop_back();
        hull.push_back(point);
    };
    for (const Point& point : points)
        add(point, 0);
    const size_t upperStart = hull.size() - 1;
    for (size_t i = points.size() - 1; i-- > 0;)
        add(points[i], upperStart);
    hull.pop_back();
    return hull;
}

/// The same outline with no more than `most` corners: again and again, the edge whose removal adds the
/// least goes, its neighbours running on until they meet. Nothing if that would leave `box`.
std::vector<Point> WithFewerCorners(std::vector<Point> corners, size_t most, const Box& box) {
    while (corners.size() > most) {
        const size_t count = corners.size();
        double leastAdded = INFINITY;
        size_t best = count;
        Point bestMeeting;
        for (size_t i = 0; i < count; ++i) {
            const Point before = corners[(i + count - 1) % count], from = corners[i];
            const Point to = corners[(i + 1) % count], after = corners[(i + 2) % count];
            const Point incoming = from - before, edge = to - from, outgoing = after - to;
            // Edges that turn half a circle or more between them never meet ahead.
            const double turn = Cross(incoming, outgoing);
            if (turn <= 0)
                continue;
            const Point meeting = from + incoming * (Cross(edge, outgoing) / turn);
            const double added = Cross(meeting - from, edge) / 2;
            if (meeting.x < box.left || meeting.x > box.right || meeting.y < box.top ||
                meeting.y > box.bottom || added >= leastAdded)
                continue;
            leastAdded = added;
            best = i;
            bestMeeting = meeting;
        }
        if (best == count)
            return {};
        corners[best] = bestMeeting;
        corners.erase(corners.begin() + static_cast<long>((best + 1) % count));
    }
    return corners;
}

double Area(const std::vector<Point>& outline) {
    double area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
    return area;
}

/// Of the outline with no more corners than the most and those with fewer that take fewer quads, the one
/// that costs least, a quad counting as `quadCost` pixels: a software renderer sets up and sorts each
/// triangle into its tiles, and the last of eight corners took a quad to save a sliver. Nothing if each
/// would leave `box`.
std::vector<Point> Cheapest(const std::vector<Point>& hull, const Box& box, double quadCost) {
    std::vector<Point> cheapest;
    double least = INFINITY;
    for (size_t most = MostOutlineCorners; most >= 4; most -= 2) {
        std::vector<Point> outline = WithFewerCorners(hull, most, box);
        if (outline.size() < 3)
            continue;
        // A fan of quads from the first corner: three or four corners take one.
        const double cost =
            std::abs(Area(outline)) + quadCost * static_cast<double>((outline.size() - 1) / 2);
        if (cost < least) {
            cheapest = std::move(outline);
            least = cost;
        }
    }
    return cheapest;
}

std::vector<Point> Corners(const Box& box) {
    return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

/// Whether two convex outlines share more than an edge or a corner: they do unless one lies wholly beyond
/// an edge of the other.
bool Overlap(const std::vector<Point>& one, const std::vector<Point>& other) {
    const auto beyondAnEdge = [](const std::vector<Point>& outline, const std::vector<Point>& corners) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const Point start = outline[i], edge = outline[(i + 1) % outline.size()] - start;
            if (std::ranges::all_of(corners,
                                    [&](const Point& corner) { return Cross(edge, corner - start) <= 0; }))
                return true;
        }
        return false;
    };
    return !beyondAnEdge(one, other) && !beyondAnEdge(other, one);
}

/// Each group of cells left to draw that meet along their edges, and meet nothing else that is drawn, where
/// most of what it reads is clear, as round a slanted streak: in its place, an outline round each patch of
/// pixels in it for which `reads(x, y)` is true. The outlines' edges lie where only clear texels are read,
/// so no seam can show along them, as one might where an outline met another piece.
template <class ToPixels, class Reads>
void OutlineLoneGroups(std::vector<Fill>& fills, const std::vector<bool>& drawn, int columns, int cell,
                       const ToPixels& toPixels, const Reads& reads, std::vector<Piece>& pieces) {
    const int rows = static_cast<int>(fills.size()) / columns;
    const auto shows = [&](int column, int row) {
        return column >= 0 && row >= 0 && column < columns && row < rows &&
               fills[row * columns + column] != Fill::Clear;
    };
    std::vector<int> groupOf(fills.size(), -1);
    for (int groups = 0, first = 0; first < static_cast<int>(fills.size()); ++first) {
        if (!shows(first % columns, first / columns) || groupOf[first] >= 0)
            continue;
        const int group = groups++;
        std::vector<int> cells{first};
        groupOf[first] = group;
        bool alone = true;
        Box span{first % columns, first / columns, first % columns + 1, first / columns + 1};
        for (size_t next = 0; next < cells.size(); ++next) {
            const int column = cells[next] % columns, row = cells[next] / columns;
            span = span.United({column, row, column + 1, row + 1});
            for (int y = row - 1; y <= row + 1; ++y)
                for (int x = column - 1; x <= column + 1; ++x) {
                    if (x < 0 || y < 0 || x >= columns || y >= rows || (x != column && y != row))
                        continue;
                    const int neighbour = y * columns + x;
                    if (shows(x, y) && groupOf[neighbour] < 0) {
                        groupOf[neighbour] = group;
                        cells.push_back(neighbour);
                    }
                    alone = alone && (shows(x, y) || !drawn[neighbour]);
                }
        }
        if (!alone)
            continue;
        // The pixels that read anything, in patches whose pixels touch, corners included.
        const Box box = toPixels(span);
        const auto inGroup = [&](int x, int y) {
            return x >= box.left && y >= box.top && x < box.right && y < box.bottom &&
                   groupOf[(y / cell) * columns + x / cell] == group;
        };
        std::vector<bool> seen(static_cast<size_t>(box.Width()) * box.Height());
        const auto see = [&](int x, int y) {
            auto&& at = seen[static_cast<size_t>(y - box.top) * box.Width() + (x - box.left)];
            const bool first = !at && inGroup(x, y) && reads(x, y);
            at = at || first;
            return first;
        };
        std::vector<std::vector<Point>> outlines;
        bool outlined = true;
        for (int top = box.top; top < box.bottom && outlined; ++top)
            for (int left = box.left; left < box.right && outlined; ++left) {
                if (!inGroup(left, top) || !see(left, top))
                    continue;
                // The first and last pixel of each row.
                std::vector<std::pair<int, int>> ends(box.Height(), {box.right, box.left - 1});
                std::vector<std::pair<int, int>> next{{left, top}};
                while (!next.empty()) {
                    const auto [x, y] = next.back();
                    next.pop_back();
                    auto& [first, last] = ends[y - box.top];
                    first = std::min(first, x);
                    last = std::max(last, x);
                    for (int aboutY = y - 1; aboutY <= y + 1; ++aboutY)
                        for (int aboutX = x - 1; aboutX <= x + 1; ++aboutX)
                            if (inGroup(aboutX, aboutY) && see(aboutX, aboutY))
                                next.emplace_back(aboutX, aboutY);
                }
                std::vector<Point> points;
                for (int y = box.top; y < box.bottom; ++y)
                    if (const auto [first, last] = ends[y - box.top]; first <= last)
                        for (const int x : {first, last + 1})
                            for (const int edge : {y, y + 1})
                                points.emplace_back(x, edge);
                outlines.push_back(
                    Cheapest(ConvexHull(std::move(points)), box, static_cast<double>(cell) * cell));
                outlined = outlines.back().size() >= 3 && outlines.size() <= MostOutlinesInAGroup;
            }
        double cellArea = 0, outlinedArea = 0;
        for (const int at : cells) {
            const Box cellBox = toPixels({at % columns, at / columns, at % columns + 1, at / columns + 1});
            cellArea += cellBox.Width() * cellBox.Height();
        }
        for (const auto& outline : outlines)
            outlinedArea += Area(outline);
        if (!outlined || outlinedArea > LargestOutlinedShare * cellArea)
            continue;
        // No two pieces may overlap, or what they share would be blended twice.
        bool overlaps = false;
        for (size_t i = 0; i < outlines.size() && !overlaps; ++i) {
            for (size_t other = i + 1; other < outlines.size() && !overlaps; ++other)
                overlaps = Overlap(outlines[i], outlines[other]);
            for (int y = span.top; y < span.bottom && !overlaps; ++y)
                for (int x = span.left; x < span.right && !overlaps; ++x)
                    overlaps = drawn[y * columns + x] && groupOf[y * columns + x] != group &&
                               Overlap(outlines[i], Corners(toPixels({x, y, x + 1, y + 1})));
        }
        if (overlaps)
            continue;
        for (const auto& outline : outlines) {
            Point low = outline.front(), high = outline.front();
            for (const Point& corner : outline) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
            Piece& piece = pieces.emplace_back(
                Piece{{static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
                       static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y))},
                      false});
            for (const Point& corner : outline)
                piece.outline.emplace_back(corner);
        }
        for (const int at : cells)
            fills[at] = Fill::Clear;
    }
}

/// Within a box of the image, up to `most` rectangles in which it reads only solid texels, though the filter
/// looks `reach` beyond each pixel: the largest first, then the largest of what is left, each of `least`
/// pixels or more. To the pixel, for cells would leave out up to a cell along each edge.
std::vector<Box> HidingRectangles(const Tally& holes, const Box& whole, const Box& box, int reach, long least,
                                  size_t most) {
    std::vector<bool> hides(static_cast<size_t>(box.Width()) * box.Height());
    for (int y = 0; y < box.Height(); ++y)
        for (int x = 0; x < box.Width(); ++x)
            hides[static_cast<size_t>(y) * box.Width() + x] =
                holes.In(
                    Box{box.left + x, box.top + y, box.left + x + 1, box.top + y + 1}.Grown(reach).Within(
                        whole)) == 0;
    std::vector<Box> found;
    while (found.size() < most) {
        const Box inside = LargestOf(box.Width(), box.Height(), [&](int x, int y) {
            return hides[static_cast<size_t>(y) * box.Width() + x];
        });
        if (static_cast<long>(inside.Width()) * inside.Height() < least)
            break;
        for (int y = inside.top; y < inside.bottom; ++y)
            std::fill_n(hides.begin() + static_cast<long>(y) * box.Width() + inside.left, inside.Width(),
                        false);
        found.push_back(
            {box.left + inside.left, box.top + inside.top, box.left + inside.right, box.top + inside.bottom});
    }
    return found;
}

} // namespace

std::vector<Piece> CutIntoPieces(const Image& image, const CutSizes& sizes) {
    const int reach = sizes.reach, cell = sizes.cell;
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
    const auto fillCells = [&](const Box& cells, Fill fill) {
        for (int row = cells.top; row < cells.bottom; ++row)
            std::fill_n(&fillAt(cells.left, row), cells.Width(), fill);
    };
    std::vector<bool> drawn;
    for (const Fill fill : fills)
        drawn.push_back(fill != Fill::Clear);
    std::vector<std::array<uint8_t, 4>> colors(fills.size());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Box box = toPixels({column, row, column + 1, row + 1});
            std::copy_n(PixelAt(image, box.left, box.top), 4, colors[row * columns + column].begin());
        }
    const auto colorAt = [&](int column, int row) { return colors[row * columns + column]; };

    const auto shows = [&](int column, int row) { return fills[row * columns + column] != Fill::Clear; };
    std::vector<Piece> pieces;
    // Of one colour throughout, which needs no texture: the largest rectangles first, of any colour, each
    // while it pays for the quads that it adds where it must.
    size_t runs = sizes.flatAreaPerQuad > 0 ? Runs(columns, rows, shows).size() : 0;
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
        if (best.Width() * best.Height() < sizes.smallestFlat)
            break;
        fillCells(best, Fill::Clear);
        const Box pixels = toPixels(best);
        if (sizes.flatAreaPerQuad > 0) {
            const size_t runsLeft = Runs(columns, rows, shows).size();
            const long added = 1 + static_cast<long>(runsLeft) - static_cast<long>(runs);
            if (static_cast<long>(pixels.Width()) * pixels.Height() < added * sizes.flatAreaPerQuad) {
                fillCells(best, Fill::Flat);
                break;
            }
            runs = runsLeft;
        }
        pieces.push_back({pixels, bestColor[3] == 255, bestColor});
    }
    // The flat cells left over are read from the texture.
    for (size_t i = 0; i < fills.size(); ++i)
        if (fills[i] == Fill::Flat)
            fills[i] = colors[i][3] == 255 ? Fill::Solid : Fill::Blended;

    // The solid part in rectangles, which are drawn without blending and hide what lies under them: the
    // largest first, while one hides enough to pay for the quads that it adds, its own and those that the
    // rest is cut into round it.
    runs = Runs(columns, rows, shows).size();
    for (;;) {
        const Box solid = LargestOf(columns, rows, [&](int x, int y) { return fillAt(x, y) == Fill::Solid; });
        if (solid.IsEmpty())
            break;
        fillCells(solid, Fill::Clear);
        const size_t runsLeft = Runs(columns, rows, shows).size();
        const Box pixels = toPixels(solid);
        const long added = 1 + static_cast<long>(runsLeft) - static_cast<long>(runs);
        if (static_cast<long>(pixels.Width()) * pixels.Height() < added * sizes.solidAreaPerQuad) {
            fillCells(solid, Fill::Solid);
            break;
        }
        runs = runsLeft;
        pieces.push_back({pixels, true});
    }
    // Outlined for each way of reading, then the rest in runs for each: the pieces that come out the same
    // serve both. Where the sprite is read from its largest level alone, what it reads is known exactly from
    // the texels.
    std::vector<Fill> nearFills = fills;
    const auto fromTexels = [&](auto counts) {
        const std::vector<uint8_t> reads = ReadFromTexels(image, sizes.texels, counts);
        return Tally(image, [&](int x, int y) { return reads[static_cast<size_t>(y) * image.width + x]; });
    };
    const Tally nearInk = fromTexels([](uint8_t alpha) { return alpha > 0; });
    const Tally nearHoles = fromTexels([](uint8_t alpha) { return alpha < 255; });
    // What `ink` and `holes` count within so far of a pixel is what it reads.
    const auto cut = [&](std::vector<Fill>& left, const Tally& inked, const Tally& holed, int within) {
        const auto reads = [&](int x, int y) {
            return inked.In(Box{x, y, x + 1, y + 1}.Grown(within).Within(whole)) > 0;
        };
        std::vector<Piece> cut;
        OutlineLoneGroups(left, drawn, columns, cell, toPixels, reads, cut);
        // Each solid too where it reads nothing else.
        for (const Box& run : Runs(columns, rows, [&](int column, int row) {
                 return left[static_cast<size_t>(row) * columns + column] != Fill::Clear;
             })) {
            // Cells are coarse where a part is drawn magnified: what lies between the edge of what is read
            // and the edge of the cells costs a quad nothing to leave out.
            const Box box = Trimmed(toPixels(run), inked, within, sizes.grain, whole);
            Piece& piece = cut.emplace_back(Piece{box, holed.In(box.Grown(within).Within(whole)) == 0});
            if (!piece.solid)
                piece.hides = HidingRectangles(holed, whole, box, within,
                                               static_cast<long>(sizes.smallestHiding) * cell * cell,
                                               MostHidingRectangles);
        }
        return cut;
    };
    std::vector<Piece> far = cut(fills, ink, holes, reach);
    std::vector<Piece> near = cut(nearFills, nearInk, nearHoles, 0);
    for (Piece& piece : far) {
        const auto same = std::ranges::find_if(near, [&](const Piece& other) {
            return other.box == piece.box && other.outline == piece.outline && other.solid == piece.solid &&
                   other.hides == piece.hides;
        });
        if (same != near.end())
            near.erase(same);
        else
            piece.sizes = PieceSizes::Smaller;
        pieces.push_back(std::move(piece));
    }
    for (Piece& piece : near) {
        piece.sizes = PieceSizes::NoSmaller;
        pieces.push_back(std::move(piece));
    }

    if (pieces.size() == 1 && pieces.front().box == whole && !pieces.front().solid &&
        pieces.front().outline.empty())
        return {};
    return pieces;
}

std::vector<Box> HidingInsides(const Image& image, int reach, long least) {
    const Tally holes(image, [&](int x, int y) { return PixelAt(image, x, y)[3] < 255; });
    const Box whole{0, 0, image.width, image.height};
    return HidingRectangles(holes, whole, whole, reach, least, MostHidingInsides);
}

namespace {

/// Bands of rows, each of which goes evenly from its top row's colour to its bottom one's, the rows' colours
/// given from the top.
std::vector<Box> Bands(const std::vector<std::array<uint8_t, 4>>& rows) {
    // Further from the even change than this, and the band ends.
    constexpr int MostStray = 1;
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
    std::vector<Box> bands;
    const int height = static_cast<int>(rows.size());
    for (int top = 0; top < height;) {
        int bottom = top;
        while (bottom + 1 < height && even(top, bottom + 1))
            ++bottom;
        bands.push_back({0, top, 0, bottom + 1});
        top = bottom + 1;
    }
    return bands;
}

/// Each row's colour at its left end.
std::vector<std::array<uint8_t, 4>> LeftColors(const Image& image) {
    std::vector<std::array<uint8_t, 4>> rows(image.height);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(PixelAt(image, 0, y), 4, rows[y].begin());
    return rows;
}

/// A band across the columns from `left` to `right`.
Piece BandPiece(const std::vector<std::array<uint8_t, 4>>& rows, const Box& band, int left, int right) {
    const bool solid = rows[band.top][3] == 255 && rows[band.bottom - 1][3] == 255;
    return {{left, band.top, right, band.bottom}, solid, rows[band.top], rows[band.bottom - 1]};
}

} // namespace

std::vector<Piece> CutIntoBands(const Image& image) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 1; x < image.width; ++x)
            if (!SamePixels(image, x, y, 0, y))
                return {};
    const auto rows = LeftColors(image);
    std::vector<Piece> bands;
    for (const Box& band : Bands(rows))
        bands.push_back(BandPiece(rows, band, 0, image.width));
    return bands;
}

std::vector<Piece> CutIntoBandsBeside(const Image& image, const CutSizes& sizes) {
    // The columns that hold every pixel that is not its row's colour.
    int first = image.width, last = -1;
    for (int y = 0; y < image.height; ++y) {
        if (!SamePixels(image, image.width - 1, y, 0, y))
            return {};
        for (int x = 1; x < first; ++x)
            if (!SamePixels(image, x, y, 0, y)) {
                first = x;
                break;
            }
        for (int x = image.width - 2; x > last; --x)
            if (!SamePixels(image, x, y, 0, y)) {
                last = x;
                break;
            }
    }
    // On the cells' edges, as other pieces are.
    const int cell = sizes.cell;
    const int left = std::max(0, (first - sizes.reach) / cell * cell);
    const int right = std::min(image.width, (last + 1 + sizes.reach + cell - 1) / cell * cell);
    if (last < first || right - left > image.width / 2)
        return {};
    // The filter mixes neighbouring rows, which the bands show only where they differ little.
    constexpr int MostStep = 4;
    const auto rows = LeftColors(image);
    for (size_t y = 1; y < rows.size(); ++y)
        for (size_t channel = 0; channel < 4; ++channel)
            if (std::abs(rows[y][channel] - rows[y - 1][channel]) > MostStep)
                return {};
    std::vector<Piece> pieces;
    for (const Box& band : Bands(rows))
        for (const auto& [from, to] : {std::pair(0, left), std::pair(right, image.width)})
            if (from < to)
                pieces.push_back(BandPiece(rows, band, from, to));
    pieces.push_back({{left, 0, right, image.height}, true});
    return pieces;
}

} // namespace wisp
