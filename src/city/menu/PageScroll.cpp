/*
 * Drags a row of evenly spaced pages with the first finger, settles it on one of them and raises
 * events along the way. FrameUpdate turns the touch phases into StartDrag, Drag and EndDrag, and
 * `_isHeld` marks a drag that began here. EndDrag and PageScrollButton both go through the
 * animated MoveToPos, which also gives up the hold.
 */
#include "city/menu/PageScroll.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace wisp {

WISP_COMPONENT(PageScroll);
WISP_COMPONENT(PageScrollButton);

void PageScroll::Describe(Fields& fields) {
    fields.Injected(_input)
        .Authored("camera", _camera)
        .Authored("isScrollActive", _isScrollActive)
        .Authored("elems", _elems)
        .Required("content", _content)
        .Authored("moveModel", _moveModel)
        .Authored("smoothScrollTime", _smoothScrollTime)
        .Authored("offset", _offset);
}

void PageScroll::OnCreate() {
    // The elements are passed by value, so SetElements moves a copy back into `_elems`.
    SetElements(_elems, _offset);
}

void PageScroll::SetElements(std::vector<Handle<Transform>> elements, float offset) {
    constexpr float Hundredths = 100;
    _elems = std::move(elements);
    _offset = offset;
    for (int page = 0; const Handle<Transform>& elem : _elems)
        elem->SetLocalX(std::nearbyint(-PageX(page++) * Hundredths) / Hundredths);
}

void PageScroll::MoveToPos(int newPos, float time, Callback<> callback) {
    // Listeners get the page before clamping: a fling to the right from page 0 reports -1, though
    // the row returns to 0. OnStopClosing later repeats the same number.
    OnStartClosing(newPos, time);
    _currentID = std::clamp(newPos, 0, LastPage());
    // A button's click comes first in the frame in which its finger lifts, and must not be undone by a
    // settle.
    _isHeld = false;
    KillTweens();
    MoveLocalXTo(*_content, PageX(_currentID), time).Ease(_moveModel).OnComplete([this, newPos, callback] {
        // Cleared first, so that the callback and the listeners already see the row at rest.
        _isScrolling = false;
        callback();
        OnStopClosing(newPos);
    });
}

void PageScroll::MoveToPos(int newPos) {
    KillTweens();
    _currentID = std::clamp(newPos, 0, LastPage());
    _content->SetLocalX(PageX(_currentID));
    _isScrolling = false;
}

void PageScroll::FrameUpdate() {
    if (!_isScrollActive || _input->Touches().empty() || _input->Touches().front().finger != 0)
        return;
    // Without an authored camera it is looked up at the first touch and then kept.
    if (!_camera)
        _camera = Services().Resolve<Cameras>().Of(GetObject());
    const Touch& touch = _input->Touches().front();
    const float x = _camera->ScreenToWorld(touch.position).x;
    // Moves and lifts count only after a Began seen here, so a finger already down when scrolling
    // is switched on does nothing.
    if (touch.phase == TouchPhase::Began)
        StartDrag(x);
    else if (_isHeld && touch.phase == TouchPhase::Moved)
        Drag(x);
    else if (_isHeld && touch.IsOver())
        EndDrag(x);
}

void PageScroll::StartDrag(float x) {
    KillTweens();
    _isHeld = true;
    _startTouchX = x;
    _deltaPos = x - _content->LocalPosition().x;
    _timeOnTapBegin = Time().Now();
    OnStartScrolling();
}

void PageScroll::Drag(float x) {
    constexpr float ScrollDistance = 0.1f;
    if (std::abs(_startTouchX - x) > ScrollDistance)
        _isScrolling = true;
    // The absolute value keeps the lower bound from exceeding 0, as std::clamp requires.
    _content->SetLocalX(std::clamp(x - _deltaPos, -std::abs(PageX(LastPage())), 0.0f));
    // At either end the finger slips, so that the row follows at once when it turns back.
    _deltaPos = x - _content->LocalPosition().x;
    OnScrollingTick();
}

void PageScroll::EndDrag(float x) {
    constexpr float FlingSpeed = 20;
    const float way = x - _startTouchX;
    const bool fling = std::abs(way) > FlingSpeed * (Time().Now() - _timeOnTapBegin);
    // With an offset of 15.5, content at -40 gives 2.58 and settles on page 3.
    const int nearest = static_cast<int>(std::nearbyint(std::abs(_content->LocalPosition().x / _offset)));
    MoveToPos(fling ? _currentID + (way >= 0 ? -1 : 1) : nearest, _smoothScrollTime);
}

void PageScrollButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("scroll", _scroll).Authored("pos", _pos);
}

void PageScrollButton::ButtonAction() {
    constexpr float MoveSeconds = 0.4f;
    _scroll->MoveToPos(_pos, MoveSeconds);
}

} // namespace wisp
