#pragma once

#include <vector>

namespace wisp {

struct Extent {
    int width = 0, height = 0;

    long Area() const { return static_cast<long>(width) * height; }
};

struct Packing {
    struct Place {
        int page = 0, x = 0, y = 0;
    };

    /// Each page is only as large as what it holds.
    std::vector<Extent> pages;
    /// One for each rectangle, in the order given.
    std::vector<Place> places;
};

/// Lays rectangles, none of them larger than `maxSide`, on pages with as little waste as it can find. A page
/// holds at most `maxArea` texels unless one rectangle alone needs more.
Packing Pack(const std::vector<Extent>& rectangles, int maxSide, long maxArea);

} // namespace wisp
