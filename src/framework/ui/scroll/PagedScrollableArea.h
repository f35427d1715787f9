#pragma once

#include "engine/core/Component.h"
#include "framework/ui/buttons/AuthoredCall.h"
#include "framework/ui/scroll/Axes.h"

namespace wisp {

class Input;
class LayoutContainer;
class LayoutItem;
class PageScrollHelper;
class ScrollBar;
class UIItem;

/// Moves its `contentContainer` along one axis by swipes, with momentum and a rubber band at the ends, and
/// with a PageScrollHelper comes to rest on pages. The content runs rightwards or down from its origin.
///
/// Swipes arrive through `backgroundUIItem`, by default the one on its object. A swipe may also begin on a
/// button below that item, which then gets no click.
class PagedScrollableArea : public Component {
public:
    Event<PagedScrollableArea&> OnScroll;
    Event<int> OnPageChanged;
    Event<int> OnPinToPageComplete;

    void Describe(Fields& fields) override;

    // Setting a length keeps the distance that has been scrolled.
    float ContentLength() const { return _contentLength; }
    void SetContentLength(float length) { SetLengths(length, _visibleAreaLength); }
    float VisibleAreaLength() const { return _visibleAreaLength; }
    void SetVisibleAreaLength(float length) { SetLengths(_contentLength, length); }
    /// How far the content can move; negative when it is shorter than the view.
    float Range() const { return _contentLength - _visibleAreaLength; }
    /// The length of what the content draws.
    float MeasureContentLength() const;

    /// From 0 at the start to 1 at the end.
    float Value() const { return Clamp01(_percent); }
    /// A new value takes the content away from the finger.
    void SetValue(float value);
    void SetScrollPercentWithoutEvent(float value);
    void ResetSwipeVelocity() { _swipeVelocity = 0; }

    Transform& ContentContainer() const { return *_contentContainer; }
    UIItem& BackgroundUIItem() const;
    Axes ScrollAxes() const { return _scrollAxes; }
    bool AllowSwipeScrolling() const { return _allowSwipeScrolling; }
    void SetAllowSwipeScrolling(bool allow) { _allowSwipeScrolling = allow; }

    void SetPageHelper(PageScrollHelper* helper);
    void SetPageScrollMoveTime(float seconds) { _pageScrollMoveTime = seconds; }
    /// -1 without pages.
    int PageIndex() const { return IsPaging() ? _cachedPageIndex : -1; }
    void RecalculateCurrentPage();

private:
    void OnActivate() override;
    void OnFirstFrame() override { RefreshScrollBarVisibility(); }
    void OnDeactivate() override;

    void BackgroundButtonDown();
    void BackgroundButtonRelease();
    void BackgroundOverUpdate();
    void ScrollWheel(float notches);
    void ScrollBarMove();
    Routine CancelPressesAtEndOfFrame();

    void FollowFinger();
    float RubberBanded(float distance) const;
    void MoveReleased();
    void SnapBack();
    void GlideToPage(int page, float velocity);
    void StopSwipe();

    /// Where the finger is along the axis, in the area's space.
    float FingerPosition() const;
    /// How far the content has been scrolled, in units.
    float Distance() const;
    void PlaceContent(float distance);
    void ShowDestination();
    void ReportScroll();
    void SetLengths(float content, float visible);
    void RefreshScrollBarVisibility();
    float RestVelocity() const;
    bool IsPaging() const;

    Input* _input = nullptr;
    float _contentLength = 1;
    float _visibleAreaLength = 1;
    Handle<Transform> _contentContainer;
    Handle<ScrollBar> _scrollBar;
    Handle<UIItem> _backgroundUIItem;
    Handle<LayoutItem> _backgroundLayoutItem;
    Handle<LayoutContainer> _contentLayoutContainer;
    Axes _scrollAxes = Axes::YAxis;
    bool _allowSwipeScrolling = true;
    bool _allowScrollWheel = true;
    /// No rubber band.
    bool _useFixedScroll = false;
    float _pageScrollMoveTime = 0.25f;
    /// Made at every scroll, with the area's value.
    std::optional<AuthoredCall> _onScrollCall;

    /// Beyond 0..1 while the rubber band is stretched.
    float _percent = 0;
    bool _isBackgroundButtonDown = false;
    bool _isBackgroundButtonOver = false;
    bool _isSwipeScrollingInProgress = false;
    float _pressStart = 0;
    float _previousPress = 0;
    float _distanceAtPress = 0;
    float _destination = 0;
    float _swipeVelocity = 0;
    float _snapBackVelocity = 0;

    Handle<PageScrollHelper> _pageHelper;
    int _cachedPageIndex = 0;
    /// The present swipe has yet to be brought to a page.
    bool _pinToElement = false;
    Tween _pinToElementTween;
};

} // namespace wisp
