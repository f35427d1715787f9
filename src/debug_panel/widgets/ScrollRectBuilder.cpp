/*
 * Sets up a scrollable window of a fixed size and places items in it along the scroll axis.
 * OnInjected fits the collider, clip, background and visible length to that size. Lists then call
 * Place for each item and Rebuild with the total length.
 */
#include "debug_panel/widgets/ScrollRectBuilder.h"

#include "debug_panel/widgets/DebugWidget.h"
#include "engine/core/Core.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/RectRenderer.h"
#include "engine/input/Collider.h"
#include "framework/ui/scroll/PagedScrollableArea.h"

namespace wisp {

WISP_COMPONENT(ScrollRectBuilder);

void ScrollRectBuilder::Describe(Fields& fields) {
    fields.Required("scrollRect", _scrollRect).Required("background", _background);
    fields.Required("size", _size).Authored("itemLength", _itemLength);
}

void ScrollRectBuilder::OnInjected() {
    // The object's origin is the window's top left corner: a size of 4 by 6 has its centre at (2,
    // -3).
    const Vec2 center = _size * Vec2(0.5f, -0.5f);
    GetObject().Require<BoxCollider>().SetBox(_size, center);
    GetObject().Require<Clip>().SetLocalRect(Rect::Around(center, _size));
    _background->GetTransform().SetLocalPosition({center, 0});
    _background->Require<RectRenderer>().SetSize(_size);
    _scrollRect->SetVisibleAreaLength(_size[IndexOf(_scrollRect->ScrollAxes())]);
}

Object& ScrollRectBuilder::Content() const {
    return _scrollRect->ContentContainer().GetObject();
}

float ScrollRectBuilder::ItemLength() const {
    return _itemLength;
}

void ScrollRectBuilder::Place(DebugWidget& item, int cell) const {
    const Axes axis = _scrollRect->ScrollAxes();
    Vec2 size = _size;
    // Across the axis an item fills the whole window.
    size[IndexOf(axis)] = _itemLength;
    item.SetSize(size);
    // Items are positioned by their centres, hence the half: with a length of 0.5, cell 2 lies at
    // 1.25.
    const float distance = (static_cast<float>(cell) + 0.5f) * _itemLength;
    item.GetTransform().SetLocalPosition(PlacedAlong(axis, {size.x / 2, -size.y / 2, 0}, distance));
}

void ScrollRectBuilder::Reset() {
    _scrollRect->SetValue(0);
}

void ScrollRectBuilder::Rebuild(float length) {
    _scrollRect->SetContentLength(length);
}

} // namespace wisp
