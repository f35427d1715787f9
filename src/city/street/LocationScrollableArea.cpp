/*
 * Moves the street's scroll area by tween or by jump, and keeps its visible length equal to the
 * camera's width. Positions in the street are turned into scroll values by GetScrollableAreaPos,
 * which the jump and the drift to the hero share. FrameUpdate refits the view, then runs an idle
 * timer that a touch, a target on camera or a failed MayDrift sets back to zero. When the timer
 * reaches its limit and the hero stands still, the drift is kept in _autoScroll.
 */
#include "city/street/LocationScrollableArea.h"

#include "city/hero/LocationCharacterController.h"
#include "city/street/LocationCamera.h"
#include "city/street/LocationManager.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/scroll/PagedScrollableArea.h"

namespace wisp {
namespace {

constexpr float AutoScrollSpeed = 6;
constexpr float WidthTolerance = 0.001f;

// The drift's goal is worked out once, when it starts, so it waits for one of these behaviors
// instead of heading for a place the hero is leaving.
bool Stands(const LocationCharacterController& hero) {
    using enum LocationCharacterBehaviorID;
    const auto behavior = hero.CurrentBehavior();
    return behavior == Idle || behavior == Happy || behavior == Hold || behavior == HoldDrag ||
           behavior == HoldWithLimit;
}

} // namespace

WISP_COMPONENT(LocationScrollableArea);

void LocationScrollableArea::Describe(Fields& fields) {
    fields.Injected(_locationCamera).Injected(_popupManager).Injected(_input);
    fields.Required("scrollableArea", _scrollableArea);
}

void LocationScrollableArea::OnCreate() {
    _locationManager = &LocationManager::Of(*this);
    FitView();
}

// Also every frame, as the window may be resized.
void LocationScrollableArea::FitView() {
    const float width = _locationCamera->RestWidth();
    if (Distance(width, _scrollableArea->VisibleAreaLength()) < WidthTolerance)
        return;
    _scrollableArea->SetVisibleAreaLength(width);
    // Half the width to the left keeps the area centred: a width of 20 puts it at -10.
    _scrollableArea->GetTransform().SetLocalX(-width / 2);
}

bool LocationScrollableArea::IsActive() const {
    return _scrollableArea->IsEnabled();
}

void LocationScrollableArea::SetActive(bool active) {
    _scrollableArea->SetEnabled(active);
}

float LocationScrollableArea::GetScrollableAreaPos(const Transform& tr) const {
    const float x = _scrollableArea->ContentContainer().WorldToLocal(tr.Position()).x;
    // Half the view is taken off because a value describes the view's left edge. With a view of 20
    // and a range of 60, x = 40 gives (40 - 10) / 60 = 0.5, while x = 5 gives a negative number
    // and is clamped to 0.
    return Clamp01((x - _scrollableArea->VisibleAreaLength() / 2) / _scrollableArea->Range());
}

Tween LocationScrollableArea::ScrollTo(float value, float time) {
    // The drift and the rest of a swipe would otherwise go on changing the same value as the new
    // tween.
    _autoScroll.Kill();
    _scrollableArea->ResetSwipeVelocity();
    return TweenValue(
        *this, [this] { return _scrollableArea->Value(); }, [this](float v) { _scrollableArea->SetValue(v); },
        Clamp01(value), time);
}

Tween LocationScrollableArea::ScrollAtSpeed(float value, float speed) {
    // Values run from 0 to 1, so the speed is divided by the range: 6 units a second over a range
    // of 60 is 0.1 a second. SpeedBased makes the tween read that number as a speed, not a
    // duration.
    return ScrollTo(value, speed / _scrollableArea->Range()).SpeedBased().Ease(Ease::Linear);
}

void LocationScrollableArea::JumpTo(const Transform& tr) {
    _scrollableArea->SetValue(GetScrollableAreaPos(tr));
}

void LocationScrollableArea::ResetAutoScroll() {
    _currentTimeout = 0;
    KillTweens();
}

bool LocationScrollableArea::MayDrift() const {
    return _input->IsEnabled() && !_popupManager->IsAnyPopupsOpened() && IsActive() &&
           _locationManager->LocationData().superEventState != SuperEventState::generated;
}

void LocationScrollableArea::FrameUpdate() {
    FitView();
    if (!MayDrift()) {
        // This resets the wait but leaves a drift that has already begun; a touch, below, also
        // kills it.
        _currentTimeout = 0;
    } else if (!_input->Touches().empty()) {
        _currentTimeout = 0;
        _autoScroll.Kill();
    } else if (!_autoScroll) {
        _currentTimeout = _locationManager->AnyTargetOnCamera() ? 0 : _currentTimeout + Time().Delta();
        const LocationCharacterController& hero = _locationManager->LocationCharacter();
        // The easing set here replaces the linear one from ScrollAtSpeed.
        if (_currentTimeout >= TimeoutToScrollCamera && Stands(hero))
            _autoScroll = ScrollAtSpeed(GetScrollableAreaPos(hero.GetTransform()), AutoScrollSpeed)
                              .Ease(Ease::InOutSine);
    }
}

} // namespace wisp
