/*
 * Places rectangles on pages by trying many layouts and keeping the cheapest. Pack varies the
 * sorting order and the page size, PackInOrder fills pages for one such choice, and Cost compares
 * the results. Each Page tracks its free space as overlapping rectangles, which every placement
 * cuts up anew.
 */
#include "Packer.h"

#include "Pixels.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>

namespace wisp {
namespace {

/// One page, known by all the largest rectangles that are still free on it. These overlap.
class Page {
public:
    Page(int width, int height) : _free{{0, 0, width, height}} {}

    /// Takes the highest place that fits, the leftmost of equals.
    std::optional<Box> Take(Extent size) {
        std::optional<Box> best;
        for (const Box& free : _free)
            if (free.Width() >= size.width && free.Height() >= size.height &&
                (!best || std::tie(free.top, free.left) < std::tie(best->top, best->left)))
                best = Box{free.left, free.top, free.left + size.width, free.top + size.height};
        if (best)
            Occupy(*best);
        return best;
    }

    Extent Used() const { return {_used.right, _used.bottom}; }

private:
    // Each free rectangle that is hit gives way to the strips left, right, above and below. On a
    // 10 by 10 page, taking 4 by 3 in the corner leaves 4, 0 to 10, 10 and 0, 3 to 10, 10, the
    // other two being empty.
    void Occupy(const Box& taken) {
        _used = _used.United(taken);
        std::vector<Box> remains;
        std::erase_if(_free, [&](const Box& free) {
            if (free.Within(taken).IsEmpty())
                return false;
            remains.insert(remains.end(), {{free.left, free.top, taken.left, free.bottom},
                                           {taken.right, free.top, free.right, free.bottom},
                                           {free.left, free.top, free.right, taken.top},
                                           {free.left, taken.bottom, free.right, free.bottom}});
            return true;
        });
        // Strips inside another free rectangle are dropped, and those inside a new strip are
        // erased, so the list holds no redundant ones.
        for (const Box& rest : remains) {
            if (rest.IsEmpty() ||
                std::ranges::any_of(_free, [&](const Box& free) { return free.Contains(rest); }))
                continue;
            std::erase_if(_free, [&](const Box& free) { return rest.Contains(free); });
            _free.push_back(rest);
        }
    }

    std::vector<Box> _free;
    Box _used;
};

// Each rectangle goes on the first page with room. The inner loop ends only if an empty page can
// hold any rectangle, which Pack ensures by its choice of sizes. Places are stored by the
// rectangle's own index, not by its turn.
Packing PackInOrder(const std::vector<Extent>& rectangles, const std::vector<size_t>& order,
                    Extent pageSize) {
    Packing packing;
    packing.places.resize(rectangles.size());
    std::vector<Page> pages;
    for (const size_t index : order)
        for (size_t page = 0;; ++page) {
            if (page == pages.size())
                pages.emplace_back(pageSize.width, pageSize.height);
            if (const auto box = pages[page].Take(rectangles[index])) {
                packing.places[index] = {static_cast<int>(page), box->left, box->top};
                break;
            }
        }
    for (const Page& page : pages)
        packing.pages.push_back(page.Used());
    return packing;
}

/// Memory, and a price for each page, as going from one to another breaks a batch.
long Cost(const Packing& packing) {
    // Two pages of 256 by 256 cost 655360 and one of 512 by 512 costs 524288, so the single page
    // wins despite its larger area.
    constexpr long PixelsWorthAPage = 512 * 512;
    long cost = 0;
    for (const Extent& page : packing.pages)
        cost += page.Area() + PixelsWorthAPage;
    return cost;
}

} // namespace

Packing Pack(const std::vector<Extent>& rectangles, int maxSide, long maxArea) {
    using Measure = long (*)(Extent);
    constexpr Measure Measures[] = {[](Extent size) -> long { return size.height; },
                                    [](Extent size) -> long { return size.width; },
                                    [](Extent size) { return size.Area(); }};
    constexpr int StepsPerDoubling = 16;

    // Starting from 1 keeps the division by width valid when there are no rectangles.
    int widest = 1, tallest = 1;
    for (const Extent& size : rectangles) {
        widest = std::max(widest, size.width);
        tallest = std::max(tallest, size.height);
    }

    std::optional<Packing> best;
    for (const Measure measure : Measures) {
        std::vector<size_t> order(rectangles.size());
        std::iota(order.begin(), order.end(), 0);
        // Largest first, with equals in the order given, so the same input gives the same layout.
        std::ranges::stable_sort(order, std::greater{},
                                 [&](size_t index) { return measure(rectangles[index]); });
        // The width grows by about a sixteenth, as from 64 to 69. The added 1 keeps widths below
        // 16 growing.
        for (int width = widest; width <= maxSide; width += width / StepsPerDoubling + 1) {
            // The tallest rectangle overrides the area limit: with a maxArea of 1000000, width
            // 2000 gives height 500, or 700 if a rectangle is that tall. It must not exceed
            // maxSide, as clamp needs ordered bounds.
            const int height = static_cast<int>(std::clamp<long>(maxArea / width, tallest, maxSide));
            if (Packing packing = PackInOrder(rectangles, order, {width, height});
                !best || Cost(packing) < Cost(*best))
                best = std::move(packing);
        }
    }
    // Throws if no width was tried, which happens when a rectangle is wider than maxSide.
    return best.value();
}

} // namespace wisp
