#include "engine/graphics/Damage.h"

#include <algorithm>
#include <cstring>

namespace wisp {

namespace {

/// Drawing so much of the screen again in boxes costs about what drawing all of it does.
constexpr double MostShareInBoxes = 0.7;
/// A box costs about what drawing so much more of the screen does, so two that waste less together are one:
/// the main menu behind the terms window, in six boxes rather than two, took a fifth more of a core.
constexpr double BoxCost = 0.03;
/// Boxes found before they are gathered into the few: gathering takes time with the cube of their number.
constexpr size_t MostRuns = 48;

uint64_t HashOf(const Quad& quad, uint64_t paint) {
    static_assert(sizeof(Quad) % sizeof(uint32_t) == 0);
    std::array<uint32_t, sizeof(Quad) / sizeof(uint32_t)> words{};
    std::memcpy(words.data(), &quad, sizeof(Quad));
    uint64_t hash = paint;
    for (size_t i = 0; i < words.size(); i += 2)
        hash = Damage::Mix(hash, words[i] | (i + 1 < words.size() ? uint64_t{words[i + 1]} << 32 : 0));
    return hash;
}

bool SameQuad(const Quad& a, const Quad& b) {
    return std::memcmp(&a, &b, sizeof(Quad)) == 0;
}

} // namespace

uint64_t Damage::Mix(uint64_t hash, uint64_t word) {
    hash ^= word + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    hash *= 0xbf58476d1ce4e5b9ULL;
    return hash ^ (hash >> 31);
}

PixelBox PixelBox::Within(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

PixelBox PixelBox::United(const PixelBox& other) const {
    if (IsEmpty())
        return other;
    if (other.IsEmpty())
        return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

void Damage::Begin(int width, int height, uint64_t background) {
    _whole = !_known || width != _width || height != _height || background != _background;
    _width = width;
    _height = height;
    _background = background;
    _now.clear();
}

void Damage::Add(const Quad& quad, uint64_t paint, const PixelBox& box) {
    const PixelBox shown = box.Within({0, 0, _width, _height});
    if (!shown.IsEmpty())
        _now.push_back({quad, paint, HashOf(quad, paint), shown});
}

std::span<const PixelBox> Damage::Finish() {
    _boxes.clear();
    const PixelBox screen{0, 0, _width, _height};
    if (_whole) {
        _boxes.push_back(screen);
    } else {
        const int columns = (_width + Cell - 1) / Cell, rows = (_height + Cell - 1) / Cell;
        _cells.assign(static_cast<size_t>(columns) * rows, 0);
        _earlier.clear();
        for (size_t i = 0; i < _last.size(); ++i)
            _earlier[_last[i].hash].indices.push_back(static_cast<uint32_t>(i));

        // A quad that stays must keep its place among the others that stay, or what is over what changes.
        std::vector<bool> kept(_last.size());
        long lastKept = -1;
        for (const Drawn& drawn : _now) {
            long found = -1;
            if (const auto earlier = _earlier.find(drawn.hash); earlier != _earlier.end()) {
                Earlier& same = earlier->second;
                if (same.taken < same.indices.size()) {
                    const Drawn& before = _last[same.indices[same.taken]];
                    if (before.paint == drawn.paint && before.box == drawn.box &&
                        SameQuad(before.quad, drawn.quad))
                        found = same.indices[same.taken++];
                }
            }
            if (found < 0) {
                Mark(drawn.box);
            } else if (found < lastKept) {
                Mark(drawn.box);
                Mark(_last[static_cast<size_t>(found)].box);
                kept[static_cast<size_t>(found)] = true;
            } else {
                kept[static_cast<size_t>(found)] = true;
                lastKept = found;
            }
        }
        for (size_t i = 0; i < _last.size(); ++i)
            if (!kept[i])
                Mark(_last[i].box);
        CollectBoxes();
    }
    std::swap(_last, _now);
    _known = true;
    return _boxes;
}

void Damage::Mark(const PixelBox& box) {
    const int columns = (_width + Cell - 1) / Cell;
    for (int row = box.bottom / Cell; row * Cell < box.top; ++row)
        for (int column = box.left / Cell; column * Cell < box.right; ++column)
            _cells[static_cast<size_t>(row) * columns + column] = 1;
}

void Damage::CollectBoxes() {
    const int columns = (_width + Cell - 1) / Cell, rows = (_height + Cell - 1) / Cell;
    const auto at = [&](int column, int row) { return _cells[static_cast<size_t>(row) * columns + column]; };
    // Boxes hold every changed cell, so where most of the screen has changed it is drawn whole at once.
    const PixelBox screen{0, 0, _width, _height};
    if (static_cast<double>(std::ranges::count(_cells, 1)) * Cell * Cell >
        MostShareInBoxes * static_cast<double>(screen.Area())) {
        _boxes.assign(1, screen);
        return;
    }
    // Each row's runs of changed cells, joined across gaps narrower than `gap`, go on up while the row above
    // has a run with the same ends. These follow what changed closely: the box round a patch that touches
    // at a corner or a side holds all that lies between a page that slides and a cloud that drifts above
    // it. Where that makes too many, wider gaps are joined, up to a run a row.
    for (int gap = 2;; gap *= 2) {
        _boxes.clear();
        std::vector<PixelBox> growing, next;
        const auto close = [&](const PixelBox& cells) {
            _boxes.push_back({cells.left * Cell, cells.bottom * Cell, cells.right * Cell, cells.top * Cell});
        };
        for (int row = 0; row < rows; ++row) {
            next.clear();
            for (int column = 0; column < columns;) {
                if (!at(column, row)) {
                    ++column;
                    continue;
                }
                int end = column + 1, past = end;
                for (; past < columns && past - end < gap; ++past)
                    if (at(past, row))
                        end = past + 1;
                PixelBox run{column, row, end, row + 1};
                if (const auto same = std::ranges::find_if(growing,
                                                           [&](const PixelBox& below) {
                                                               return below.left == run.left &&
                                                                      below.right == run.right;
                                                           });
                    same != growing.end()) {
                    run.bottom = same->bottom;
                    growing.erase(same);
                }
                next.push_back(run);
                column = end;
            }
            for (const PixelBox& ended : growing)
                close(ended);
            std::swap(growing, next);
        }
        for (const PixelBox& ended : growing)
            close(ended);
        if (_boxes.size() <= MostRuns || gap > columns)
            break;
    }

    // Boxes that overlap are one, then the two that waste least together, until there are few and each pair
    // would waste more than a box costs. A join that only saves a box must not reach into a third, which
    // would then be joined whatever it wasted, and the next after it: the main menu's scattered changes, some
    // 30% of the screen, went so into one box of 82% in a third to a half of its frames.
    const auto waste = [](const PixelBox& a, const PixelBox& b) {
        return a.United(b).Area() - a.Area() - b.Area() + a.Within(b).Area();
    };
    const auto reachesAnother = [&](size_t i, size_t j) {
        const PixelBox united = _boxes[i].United(_boxes[j]);
        for (size_t k = 0; k < _boxes.size(); ++k)
            if (k != i && k != j && united.Overlaps(_boxes[k]))
                return true;
        return false;
    };
    while (_boxes.size() > 1) {
        const bool tooMany = _boxes.size() > Damage::MostBoxes;
        size_t first = 0, second = 0;
        long least = 0;
        bool found = false;
        for (size_t i = 0; i < _boxes.size(); ++i)
            for (size_t j = i + 1; j < _boxes.size(); ++j) {
                const long cost = waste(_boxes[i], _boxes[j]);
                if (found && cost >= least)
                    continue;
                const bool savesABox =
                    static_cast<double>(cost) < BoxCost * static_cast<double>(screen.Area());
                if (_boxes[i].Overlaps(_boxes[j]) || tooMany || (savesABox && !reachesAnother(i, j)))
                    first = i, second = j, least = cost, found = true;
            }
        if (!found)
            break;
        _boxes[first] = _boxes[first].United(_boxes[second]);
        _boxes.erase(_boxes.begin() + static_cast<long>(second));
    }

    long area = 0;
    for (PixelBox& box : _boxes) {
        box = box.Within(screen);
        area += box.Area();
    }
    if (static_cast<double>(area) > MostShareInBoxes * static_cast<double>(screen.Area()))
        _boxes.assign(1, screen);
}

void SolidCover::Begin(int width, int height) {
    _width = width;
    _height = height;
    _columns = (width + Damage::Cell - 1) / Damage::Cell;
    _rows = (height + Damage::Cell - 1) / Damage::Cell;
    _filled.assign(static_cast<size_t>(_columns) * _rows, 0);
}

void SolidCover::Add(const PixelBox& filled) {
    const PixelBox box = filled.Within({0, 0, _width, _height});
    if (box.IsEmpty())
        return;
    // Only the cells that it fills whole; those at the screen's right and top edges end there.
    const auto first = [](int from) { return (from + Damage::Cell - 1) / Damage::Cell; };
    const auto end = [](int to, int side, int cells) { return to == side ? cells : to / Damage::Cell; };
    const int right = end(box.right, _width, _columns), top = end(box.top, _height, _rows);
    for (int row = first(box.bottom); row < top; ++row)
        std::fill(_filled.begin() + static_cast<long>(row) * _columns + first(box.left),
                  _filled.begin() + static_cast<long>(row) * _columns + std::max(first(box.left), right), 1);
}

void SolidCover::Uncovered(const PixelBox& box, std::vector<PixelBox>& into) const {
    const PixelBox within = box.Within({0, 0, _width, _height});
    if (within.IsEmpty())
        return;
    const int left = within.left / Damage::Cell, right = (within.right + Damage::Cell - 1) / Damage::Cell;
    const int bottom = within.bottom / Damage::Cell, top = (within.top + Damage::Cell - 1) / Damage::Cell;
    // Runs still open from the row below, as their first and last cells and the row that they began on.
    struct Run {
        int from, to, since;
    };
    std::vector<Run> open, next;
    const auto close = [&](const Run& run, int row) {
        const PixelBox cells{run.from * Damage::Cell, run.since * Damage::Cell, run.to * Damage::Cell,
                             row * Damage::Cell};
        into.push_back(cells.Within(within));
    };
    for (int row = bottom; row <= top; ++row) {
        next.clear();
        for (int column = left; row < top && column < right;) {
            const auto filled = [&](int at) {
                return _filled[static_cast<size_t>(row) * _columns + at] != 0;
            };
            if (filled(column)) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < right && !filled(column))
                ++column;
            next.push_back({from, column, row});
        }
        for (const Run& run : open) {
            const auto same = std::ranges::find_if(
                next, [&](const Run& later) { return later.from == run.from && later.to == run.to; });
            if (same == next.end())
                close(run, row);
            else
                same->since = run.since;
        }
        std::swap(open, next);
    }
}

} // namespace wisp
