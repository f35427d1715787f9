/*
 * Turns a value between 0 and 1 into a thumb position and a press back into a value; the event is
 * raised just on the path through ScrollTo.
 */
#include "framework/ui/scroll/ScrollBar.h"

#include "engine/core/Core.h"
#include "engine/input/UIItem.h"

namespace wisp {

WISP_COMPONENT(ScrollBar);

void ScrollBar::Describe(Fields& fields) {
    fields.Required("thumb", _thumb)
        .Required("length", _length)
        .Authored("scrollAxes", _scrollAxes)
        .Authored("step", _step);
}

void ScrollBar::SetValue(float value) {
    _value = Clamp01(value);
    _thumb->SetLocalPosition(PlacedAlong(_scrollAxes, _thumb->LocalPosition(), _value * _length));
}

void ScrollBar::OnCreate() {
    _item = GetObject().Get<UIItem>();
    if (_item)
        _item->SetExclusive(true);
}

void ScrollBar::FrameUpdate() {
    if (_item && _item->IsPressed() && _length > 0)
        ScrollTo(Along(_scrollAxes, GetTransform().WorldToLocal(_item->TouchPoint())) / _length);
}

void ScrollBar::ScrollTo(float value) {
    // The clamped value is compared, so a finger held past the end, say at 1.3 with the value
    // already 1, raises nothing.
    if (Clamp01(value) == _value)
        return;
    SetValue(value);
    OnScroll();
}

} // namespace wisp
