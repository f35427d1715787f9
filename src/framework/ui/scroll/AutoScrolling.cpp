/*
 * Moves a scroll area towards its end with a linear tween that starts after a delay. Pressing the
 * background cancels both the delay and the tween, and letting go schedules a start again. Whether
 * that start does anything depends on `_scrollCompleted`, which the killed tween sets and only a
 * repeatable scroll clears.
 */
#include "framework/ui/scroll/AutoScrolling.h"

#include "engine/core/Core.h"
#include "engine/input/UIItem.h"
#include "framework/ui/scroll/PagedScrollableArea.h"

namespace wisp {

WISP_COMPONENT(AutoScrolling);

void AutoScrolling::Describe(Fields& fields) {
    fields.Authored("scrollableArea", _scrollableArea)
        .Authored("startScrollingDelay", _startScrollingDelay)
        .Authored("scrollSpeed", _scrollSpeed)
        .Authored("autoStart", _autoStart)
        .Authored("repeatableScroll", _repeatableScroll);
}

void AutoScrolling::StartAutoScroll() {
    PagedScrollableArea& area = *_scrollableArea;
    // A range of 0 or less leaves nothing to scroll, and would spoil the division below.
    if (_scrollCompleted || _scrollTweener || area.Range() <= 0)
        return;
    const auto get = [&area] { return area.Value(); };
    const auto set = [&area](float value) { area.SetValue(value); };
    // The tween runs on the value from 0 to 1, so the speed is divided by the range: at 0.75 units
    // a second over a range of 3, the value gains 0.25 a second.
    _scrollTweener = TweenValue(area, get, set, 1, _scrollSpeed / area.Range())
                         .SpeedBased()
                         .Ease(Ease::Linear)
                         .OnKill([this] { _scrollCompleted = true; });
}

void AutoScrolling::StopAutoScroll() {
    CancelDelayedCalls();
    _scrollTweener.Kill();
}

void AutoScrolling::ScrollComplete() {
    if (_repeatableScroll)
        _scrollCompleted = false;
    ScheduleStart();
}

void AutoScrolling::OnCreate() {
    if (!_scrollableArea)
        _scrollableArea = &GetObject().Require<PagedScrollableArea>();
}

void AutoScrolling::OnActivate() {
    Listen(_scrollableArea->BackgroundUIItem().OnDown, &AutoScrolling::StopAutoScroll);
    Listen(_scrollableArea->BackgroundUIItem().OnUp, &AutoScrolling::ScrollComplete);
}

void AutoScrolling::OnFirstFrame() {
    if (_autoStart)
        ScheduleStart();
}

void AutoScrolling::ScheduleStart() {
    // Only the latest request counts, so quick taps do not pile up several starts.
    CancelDelayedCalls();
    After(_startScrollingDelay, [this] { StartAutoScroll(); });
}

} // namespace wisp
