#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Input;
class LocationCamera;
class LocationManager;
class PagedScrollableArea;
class PopupManager;

/// Scrolls the street for the game, and drifts back to the hero when the child has been left looking at
/// nothing. A scroll value is 0 at the street's left end and 1 at its right end.
class LocationScrollableArea : public Component {
public:
    static constexpr float TimeoutToScrollCamera = 7;

    void Describe(Fields& fields) override;

    PagedScrollableArea& ScrollableArea() const { return *_scrollableArea; }
    /// Whether the child can scroll it.
    bool IsActive() const;
    void SetActive(bool active);
    bool IsScrollMovedToCharacter() const { return _autoScroll.IsActive(); }

    /// The value that brings this to the middle of the view, or as near as the street's ends allow.
    float GetScrollableAreaPos(const Transform& tr) const;
    Tween ScrollTo(float value, float time);
    Tween ScrollTo(const Transform& tr, float time) { return ScrollTo(GetScrollableAreaPos(tr), time); }
    /// At an even speed, in units a second.
    Tween ScrollAtSpeed(float value, float speed);
    void JumpTo(const Transform& tr);
    void ResetAutoScroll();

private:
    void OnCreate() override;
    void FrameUpdate() override;

    void FitView();
    bool MayDrift() const;

    LocationCamera* _locationCamera = nullptr;
    PopupManager* _popupManager = nullptr;
    Input* _input = nullptr;
    Handle<LocationManager> _locationManager;
    Handle<PagedScrollableArea> _scrollableArea;
    float _currentTimeout = 0;
    Tween _autoScroll;
};

} // namespace wisp
