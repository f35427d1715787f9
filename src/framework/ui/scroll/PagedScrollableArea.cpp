/*
 * Scrolls a content container by finger, wheel, scroll bar or code, and settles it on pages if a
 * helper supplies them. A press records where it began, and each input update turns the finger's
 * travel into `_destination`, which is then shown by moving the container, the bar and the
 * percentage together. After the release the same update snaps back, coasts or hands over to a
 * page tween. Setting the value directly takes another path, which ends the swipe if the value
 * changes.
 */
#include "framework/ui/scroll/PagedScrollableArea.h"

#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/input/UIItem.h"
#include "framework/ui/scroll/Layout.h"
#include "framework/ui/scroll/Momentum.h"
#include "framework/ui/scroll/PageScrollHelper.h"
#include "framework/ui/scroll/ScrollBar.h"

#include <algorithm>

namespace wisp {
namespace {

/// How far a press travels before it is a swipe.
constexpr float SWIPE_SCROLLING_FIRST_SCROLL_THRESHOLD = 0.1f;
/// What a notch of the wheel adds to the value where there is no scroll bar.
constexpr float WITHOUT_SCROLLBAR_FIXED_SCROLL_WHEEL_PERCENT = 0.1f;
// Divided by the visible length to give the share of an overshoot that is taken back while the
// finger is down.
constexpr float RubberBandPull = 0.5f;
constexpr float SnapBackSeconds = 0.05f;
/// Of the visible length.
constexpr float RestVelocityShare = 0.001f;

} // namespace

WISP_COMPONENT(PagedScrollableArea);

void PagedScrollableArea::Describe(Fields& fields) {
    fields.Injected(_input)
        .Authored("contentLength", _contentLength)
        .Authored("visibleAreaLength", _visibleAreaLength)
        .Required("contentContainer", _contentContainer)
        .Authored("scrollBar", _scrollBar)
        .Authored("backgroundUIItem", _backgroundUIItem)
        .Authored("backgroundLayoutItem", _backgroundLayoutItem)
        .Authored("contentLayoutContainer", _contentLayoutContainer)
        .Authored("scrollAxes", _scrollAxes)
        .Authored("allowSwipeScrolling", _allowSwipeScrolling)
        .Authored("allowScrollWheel", _allowScrollWheel)
        .Authored("useFixedScroll", _useFixedScroll)
        .Authored("pageScrollMoveTime", _pageScrollMoveTime)
        .Authored("onScroll", _onScrollCall);
}

// The renderers' bounds are joined in world space and then brought into the container's space, so
// its own scale does not count. Without renderers the length is 0.
float PagedScrollableArea::MeasureContentLength() const {
    std::optional<Rect> all;
    for (const Renderer* renderer : _contentContainer->GetObject().GetAllInChildren<Renderer>())
        all = all ? all->United(renderer->Bounds()) : renderer->Bounds();
    return all ? _contentContainer->ToWorld().Inverse().Bounds(*all).Size()[IndexOf(_scrollAxes)] : 0;
}

void PagedScrollableArea::SetValue(float value) {
    // Compared before the call below overwrites `_percent`. The same value again still places the
    // content, but neither ends a swipe nor reports a scroll.
    const bool changed = Clamp01(value) != _percent;
    SetScrollPercentWithoutEvent(value);
    if (changed) {
        StopSwipe();
        ReportScroll();
    }
}

void PagedScrollableArea::SetScrollPercentWithoutEvent(float value) {
    _percent = Clamp01(value);
    if (_scrollBar)
        _scrollBar->SetValue(_percent);
    // A negative range, with content shorter than the view, keeps the content at its start.
    PlaceContent(std::max(Range() * _percent, 0.0f));
}

UIItem& PagedScrollableArea::BackgroundUIItem() const {
    return _backgroundUIItem ? *_backgroundUIItem : GetObject().Require<UIItem>();
}

void PagedScrollableArea::SetPageHelper(PageScrollHelper* helper) {
    _pageHelper = helper;
}

void PagedScrollableArea::RecalculateCurrentPage() {
    if (!IsPaging())
        return;
    // The page follows from where the content stands now, so the content has to be placed before
    // this is called.
    const int page = _pageHelper->NearestPage(Distance());
    if (std::exchange(_cachedPageIndex, page) != page)
        OnPageChanged(page);
}

void PagedScrollableArea::OnActivate() {
    UIItem& background = BackgroundUIItem();
    background.SetHearsChildren(true);
    Listen(background.OnDown, &PagedScrollableArea::BackgroundButtonDown);
    Listen(background.OnRelease, &PagedScrollableArea::BackgroundButtonRelease);
    Listen(background.OnHoverOver, [this] { _isBackgroundButtonOver = true; });
    Listen(background.OnHoverOut, [this] { _isBackgroundButtonOver = false; });
    Listen(_input->OnUpdate, &PagedScrollableArea::BackgroundOverUpdate);
    Listen(_input->OnWheel, &PagedScrollableArea::ScrollWheel);
    if (_scrollBar)
        Listen(_scrollBar->OnScroll, &PagedScrollableArea::ScrollBarMove);

    const int axis = IndexOf(_scrollAxes);
    if (_backgroundLayoutItem)
        Listen(_backgroundLayoutItem->OnReshape,
               [this, axis](Vec2 growth) { SetVisibleAreaLength(_visibleAreaLength + growth[axis]); });
    if (_contentLayoutContainer)
        Listen(_contentLayoutContainer->OnChangeContent,
               [this, axis] { SetContentLength(_contentLayoutContainer->InnerSize()[axis]); });
}

// Clears the press and the hover, so that neither is left over when the area becomes active again.
void PagedScrollableArea::OnDeactivate() {
    StopSwipe();
    _isBackgroundButtonOver = false;
}

// Takes hold of the content where it is. A swipe that is still coasting stays in progress, so the
// finger then moves it without passing the threshold again. The velocity is tested before it is
// cleared, as it tells whether the content was moving.
void PagedScrollableArea::BackgroundButtonDown() {
    if (!_allowSwipeScrolling || Range() <= 0)
        return;
    _pressStart = _previousPress = FingerPosition();
    _distanceAtPress = _destination = Distance();
    _isBackgroundButtonDown = true;
    // A finger that stops the content does not mean the button that happened to pass under it.
    if (_swipeVelocity != 0)
        Start(CancelPressesAtEndOfFrame());
    _pinToElementTween.Kill();
    // Lets the release settle on a page even if the finger has no velocity by then.
    _pinToElement = IsPaging();
    _swipeVelocity = 0;
}

void PagedScrollableArea::BackgroundButtonRelease() {
    _isBackgroundButtonDown = false;
    // A swipe keeps its last velocity, and `MoveReleased` takes it from there in the next update.
    if (_isSwipeScrollingInProgress)
        return;
    _swipeVelocity = 0;
    // The press may have stopped a glide between two pages. As the finger did not swipe,
    // `_destination` is still the distance at the press, and the glide resumes to the page nearest
    // to it.
    if (_useFixedScroll && _pinToElement && IsPaging())
        GlideToPage(_pageHelper->NearestPage(_destination), 0);
}

// The finger is followed first, as that may begin the swipe and sets the destination that the
// later steps adjust. With no swipe in progress nothing is moved here, which leaves the content to
// the page tween.
void PagedScrollableArea::BackgroundOverUpdate() {
    if (_isBackgroundButtonDown)
        FollowFinger();
    if (!_isSwipeScrollingInProgress)
        return;

    if (_isBackgroundButtonDown)
        _destination = RubberBanded(_destination);
    else
        MoveReleased();
    const float held = std::clamp(_destination, 0.0f, std::max(Range(), 0.0f));
    // With fixed scroll the destination is held within the range, and content that reaches an end
    // after the release loses its velocity. Without it the exchange is skipped, and the overshoot
    // stays for `SnapBack` to undo.
    if (_useFixedScroll && std::exchange(_destination, held) != held && !_isBackgroundButtonDown)
        _swipeVelocity = 0;
    ShowDestination();
}

void PagedScrollableArea::ScrollWheel(float notches) {
    if (!_isBackgroundButtonOver || !_allowScrollWheel)
        return;
    // Positive notches lead back to the start. One such notch takes a value of 0.45 to 0.35 where
    // there are neither pages nor a bar.
    const int direction = notches > 0 ? -1 : 1;
    if (IsPaging())
        _pageHelper->MoveToPos(_pageHelper->NearestPage(Distance()) + direction, _pageScrollMoveTime);
    else if (_scrollBar)
        _scrollBar->Step(direction);
    else
        SetValue(Value() + static_cast<float>(direction) * WITHOUT_SCROLLBAR_FIXED_SCROLL_WHEEL_PERCENT);
}

void PagedScrollableArea::ScrollBarMove() {
    SetValue(_scrollBar->Value());
    // `SetValue` ends the swipe only if the value has changed; touching the bar is to end it in
    // either case.
    StopSwipe();
}

Routine PagedScrollableArea::CancelPressesAtEndOfFrame() {
    // By the end of the frame a button pressed by this same touch is among the presses to cancel.
    co_await EndOfFrame();
    _input->CancelPressesBelow(BackgroundUIItem());
}

// Positive velocity means that the finger moves back in reading order and the content advances.
// Until the swipe begins, `_previousPress` stays at the point of the press, so the velocity covers
// the whole travel so far; after that it covers one update.
void PagedScrollableArea::FollowFinger() {
    const float finger = FingerPosition();
    // A lift is often reported a frame after the last move, and must not pass for a finger at rest.
    const bool lifting = !_input->Touches().empty() && _input->Touches().front().IsOver();
    if (!lifting || finger != _previousPress)
        _swipeVelocity = _previousPress - finger;

    if (!_isSwipeScrollingInProgress &&
        std::abs(_pressStart - finger) > SWIPE_SCROLLING_FIRST_SCROLL_THRESHOLD) {
        _isSwipeScrollingInProgress = true;
        _input->CancelPressesBelow(BackgroundUIItem());
    }
    if (_isSwipeScrollingInProgress) {
        // Worked out from the press each time rather than added up, so the rubber band never acts
        // on its own result. Pressed at 5 with a distance of 2, a finger at 4 gives 3.
        _destination = _distanceAtPress + _pressStart - finger;
        _previousPress = finger;
    }
}

// With a visible length of 5, a tenth of the overshoot is taken back: -1 becomes -0.9. Distances
// within the range come back unchanged.
float PagedScrollableArea::RubberBanded(float distance) const {
    const float overshoot = distance - std::clamp(distance, 0.0f, std::max(Range(), 0.0f));
    return distance - overshoot * Clamp01(RubberBandPull / _visibleAreaLength);
}

// The order of the cases matters: an overshoot is undone first, and only content within the range
// may end the swipe, pick a page or coast. A page still to be pinned keeps a swipe without
// velocity from ending here.
void PagedScrollableArea::MoveReleased() {
    Momentum momentum{_destination, _swipeVelocity, RestVelocity()};
    if (_destination < 0 || _destination > std::max(Range(), 0.0f)) {
        SnapBack();
    } else if (_swipeVelocity == 0 && !_pinToElement) {
        _isSwipeScrollingInProgress = false;
    } else if (IsPaging()) {
        // The page is chosen by where the flick would come to rest. At a sensitivity of 1 and
        // short frames, a velocity of 0.5 carries almost 4 units, 0.5 * 20 / 2.5.
        const float end =
            momentum.Projected(Time().UnscaledDelta(), _pageHelper->SensitivityMultiplier(_swipeVelocity));
        GlideToPage(_pageHelper->NearestPage(end), _swipeVelocity);
    } else {
        momentum.Step(Time().UnscaledDelta());
        _destination = momentum.position;
        _swipeVelocity = momentum.velocity;
        _pinToElement = false;
    }
}

// Takes one step of the spring per update, with `_snapBackVelocity` carried over between them.
// Once that is below the rest velocity the content is put exactly on the end, so that the next
// update no longer sees an overshoot.
void PagedScrollableArea::SnapBack() {
    const float end = _destination < 0 ? 0 : std::max(Range(), 0.0f);
    _destination = SmoothDamp(_destination, end, _snapBackVelocity, SnapBackSeconds, Time().UnscaledDelta());
    if (std::abs(_snapBackVelocity) < RestVelocity()) {
        _destination = end;
        _snapBackVelocity = 0;
    }
    _swipeVelocity = 0;
}

// The speed has a lower limit, so a slow release still arrives: with a minimum of 1, a velocity of
// 0 gives 20 units a second, and one of 1.5 gives 30.
void PagedScrollableArea::GlideToPage(int page, float velocity) {
    const float speed =
        Momentum::SpeedFactor * std::max(std::abs(velocity), _pageHelper->MinVelocityForPinElements());
    const auto show = [this](float distance) {
        _destination = distance;
        ShowDestination();
    };
    _pinToElementTween.Kill();
    _pinToElementTween = TweenValue(_destination, _pageHelper->PageDistance(page), speed, show)
                             .SpeedBased()
                             .OnComplete([this] { OnPinToPageComplete(_cachedPageIndex); });
    // With both cleared, the next update ends the swipe instead of starting the glide anew.
    _swipeVelocity = 0;
    _pinToElement = false;
}

void PagedScrollableArea::StopSwipe() {
    _isBackgroundButtonDown = _isSwipeScrollingInProgress = false;
    _swipeVelocity = 0;
}

float PagedScrollableArea::FingerPosition() const {
    // Measured in the space of the area and not of the container, whose own movement would
    // otherwise change the reading.
    return Along(_scrollAxes, GetTransform().WorldToLocal(BackgroundUIItem().TouchPoint()));
}

float PagedScrollableArea::Distance() const {
    // The content moves against the scroll: a container at x = -3, or on the other axis at y = 3,
    // is scrolled by 3. `PlaceContent` is the inverse.
    return -Along(_scrollAxes, _contentContainer->LocalPosition());
}

void PagedScrollableArea::PlaceContent(float distance) {
    _contentContainer->SetLocalPosition(
        PlacedAlong(_scrollAxes, _contentContainer->LocalPosition(), -distance));
}

void PagedScrollableArea::ShowDestination() {
    const float percent = Range() > 0 ? _destination / Range() : 0;
    // Both are compared, because without a range the percentage stays 0 while the content can
    // still be pulled away.
    if (percent == _percent && _destination == Distance())
        return;
    _percent = percent;
    PlaceContent(_destination);
    if (_scrollBar)
        _scrollBar->SetValue(percent);
    ReportScroll();
    // Comes after the content is placed, as the nearest page is found from its position.
    RecalculateCurrentPage();
}

void PagedScrollableArea::ReportScroll() {
    OnScroll(*this);
    if (_onScrollCall) {
        _onScrollCall->value = Value();
        _onScrollCall->Invoke();
    }
}

void PagedScrollableArea::SetLengths(float content, float visible) {
    // Taken before the lengths change, to keep the content in place. At a value of 0.5 over a
    // range of 10 the distance is 5, so a new range of 20 gives 0.25; a new range of 4 gives 1
    // after clamping.
    const float distance = Range() * Value();
    _contentLength = content;
    _visibleAreaLength = visible;
    RefreshScrollBarVisibility();
    SetValue(Range() != 0 ? distance / Range() : 0);
}

void PagedScrollableArea::RefreshScrollBarVisibility() {
    if (_scrollBar)
        _scrollBar->GetObject().SetActive(Range() > 0);
}

float PagedScrollableArea::RestVelocity() const {
    // Scales with the view: a visible length of 10 gives 0.01.
    return RestVelocityShare * _visibleAreaLength;
}

bool PagedScrollableArea::IsPaging() const {
    return _pageHelper && !_pageHelper->Items().empty();
}

} // namespace wisp
