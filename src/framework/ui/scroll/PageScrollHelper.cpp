/*
 * Holds the pages of a scroll area and answers where each one lies and which is nearest. On
 * activation it registers itself with the area and passes the area's events on as its own. It can
 * also move the content container directly, in which case the area learns of the new page only
 * when it is told to recalculate.
 */
#include "framework/ui/scroll/PageScrollHelper.h"

#include "engine/core/Core.h"
#include "engine/input/UIItem.h"
#include "framework/ui/scroll/PagedScrollableArea.h"

#include <algorithm>
#include <cmath>

namespace wisp {

WISP_COMPONENT(PageScrollHelper);

void PageScrollHelper::Describe(Fields& fields) {
    fields.Authored("scrollableArea", _scrollableArea)
        .Authored("items", _items)
        .Authored("offset", _offset)
        .Authored("minVelocityForPinElements", _minVelocityForPinElements);
}

PagedScrollableArea& PageScrollHelper::ScrollableArea() const {
    return _scrollableArea ? *_scrollableArea : GetObject().Require<PagedScrollableArea>();
}

int PageScrollHelper::CurrentItemIndex() const {
    return ScrollableArea().PageIndex();
}

bool PageScrollHelper::SwipeEnabled() const {
    return ScrollableArea().AllowSwipeScrolling();
}

void PageScrollHelper::SetSwipeEnabled(bool enabled) {
    ScrollableArea().SetAllowSwipeScrolling(enabled);
}

void PageScrollHelper::SetElements(std::vector<Handle<Transform>> elements, float offset) {
    _items = std::move(elements);
    _offset = offset;
    for (size_t i = 0; i < _items.size(); ++i) {
        Vec3 position = _items[i]->LocalPosition();
        // Rounded to whole pixels, so that a fractional offset does not leave a page between two
        // of them.
        position[IndexOf(ScrollableArea().ScrollAxes())] =
            std::nearbyint(offset * static_cast<float>(i) * PixelsPerUnit) / PixelsPerUnit;
        _items[i]->SetLocalPosition(position);
    }
}

// The container moves without the area's own scroll events, so each step raises `OnScroll` here.
// At the end the page is recalculated first, so that a change of page is announced before
// `OnEndScroll` and the callback.
Tween PageScrollHelper::MoveToPos(int index, float time, Callback<> callback) {
    return MoveLocalXTo(ScrollableArea().ContentContainer(), ContentXOf(index), time)
        .OnUpdate([this] { OnScroll(); })
        .OnComplete([this, callback = std::move(callback)] {
            ScrollableArea().RecalculateCurrentPage();
            OnEndScroll();
            callback();
        });
}

// Jumps without raising events or recalculating the current page.
void PageScrollHelper::MoveToPos(int index) {
    ScrollableArea().ContentContainer().SetLocalX(ContentXOf(index));
}

// The index has to be that of an existing page, as `at` throws for others.
float PageScrollHelper::PageDistance(int index) const {
    return Along(ScrollableArea().ScrollAxes(), _items.at(static_cast<size_t>(index))->LocalPosition());
}

// With pages at 0 and 15.5, a distance of 7.75 gives page 0, since a later page must be strictly
// nearer. Without pages the answer is 0 too.
int PageScrollHelper::NearestPage(float distance) const {
    int nearest = 0;
    for (int page = 1; page < std::ssize(_items); ++page)
        if (Distance(PageDistance(page), distance) < Distance(PageDistance(nearest), distance))
            nearest = page;
    return nearest;
}

void PageScrollHelper::OnActivate() {
    PagedScrollableArea& area = ScrollableArea();
    Listen(area.OnScroll, &PageScrollHelper::OnScrollableAreaScroll);
    Listen(area.OnPageChanged, &PageScrollHelper::OnScrollableAreaPageChanged);
    Listen(area.OnPinToPageComplete, &PageScrollHelper::OnScrollableAreaPinToPageComplete);
    Listen(area.BackgroundUIItem().OnDown, &PageScrollHelper::OnScrollableAreaStartScroll);
    Listen(area.BackgroundUIItem().OnRelease, &PageScrollHelper::OnScrollableAreaEndScroll);
    area.SetPageHelper(this);
}

float PageScrollHelper::ContentXOf(int index) const {
    // The lower bound of 0 keeps the clamp valid when there are no pages. With three pages 15.5
    // apart, an index of 5 becomes 2 and gives -31.
    const int last = std::max(static_cast<int>(_items.size()) - 1, 0);
    return -_offset * static_cast<float>(std::clamp(index, 0, last));
}

} // namespace wisp
