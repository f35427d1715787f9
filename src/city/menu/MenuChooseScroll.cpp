/*
 * Moves a row of pages under the finger, settles it on one page and tells the panels which of them
 * has the focus. FrameUpdate feeds the first touch to StartDrag, Drag and EndDrag, and EndDrag
 * hands the chosen page to the animated MoveToPos, which calls OnFocus on arrival. The first-visit
 * tour uses the same move, while opening on a selected location jumps there. `_currentID` is
 * already the target while the row is still moving. `_scrollInProgress` means a finger holds the
 * row, `_isScrolling` that it was dragged and has not settled yet.
 */
#include "city/menu/MenuChooseScroll.h"

#include "city/menu/MenuChoosePanels.h"
#include "city/progress/User.h"
#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "framework/core/ISessionService.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr float HelloAnimationTransitionTime = 0.5f;
constexpr float HelloAnimationDelayTime = 2;
// The tour must end on page 0, since HelloAnimation unblocks the input with the move to that page.
constexpr int HelloPages[] = {1, 2, 0};

/// How far the middle of the next page lies beyond the edge of the view.
constexpr float PageMargin = 5.8f;
// In world units, as is ClickRadius. A drag of 0.3 already scrolls but still counts as a click.
constexpr float ScrollDistance = 0.1f;
constexpr float ClickRadius = 0.5f;
constexpr float FlingSpeed = 20;
/// A change of the step by less is only the rounding of a zoom.
constexpr float StepTolerance = 0.01f;

} // namespace

WISP_COMPONENT(MenuChooseScroll);

void MenuChooseScroll::Describe(Fields& fields) {
    fields.Required("camera", _camera)
        .Authored("isScrollActive", _isScrollActive)
        .Required("elems", _elems)
        .Required("content", _content)
        .Authored("moveModel", _moveModel)
        .Authored("smoothScrollTime", _smoothScrollTime)
        .Required("panels", _panels)
        .Injected(_sessionService)
        .Injected(_popupManager)
        .Injected(_levelChanger)
        .Injected(_user)
        .Injected(_input)
        .Injected(_application);
}

void MenuChooseScroll::OnActivate() {
    Listen(_levelChanger->OnLoadScreenHide, &MenuChooseScroll::LoadScreenHideHandler);
    Listen(_application->OnPause, &MenuChooseScroll::PauseHandler);
    // While a popup is open FrameUpdate reads no touches, so the lift of the finger would go
    // unseen and the row would stay between pages.
    Listen(_popupManager->OnPopupShow, [this] {
        if (_isScrolling)
            EndDrag();
    });
}

void MenuChooseScroll::FrameUpdate() {
    // The window has been resized.
    if (!_tween && std::abs(PageStep() - _laidOutStep) > StepTolerance)
        LayOut();
    if (_isScrollActive && !_popupManager->IsAnyPopupsOpened() && _input->IsEnabled())
        ReadTouch();
}

Routine MenuChooseScroll::OpenOnSelectedLocation() {
    co_await EndOfFrame();
    const bool visited = _user->UserInfo().chooseLocationVisited;
    const auto selected = std::ranges::find_if(_panels, [this](const MenuChooseBasePanel* panel) {
        return panel->LocationId() == _sessionService->SelectedLocation();
    });
    // A first visit starts on page 0 without forcing the focus. A later one forces it, even when
    // no panel matches the selected location and page 0 stands in.
    MoveToPos(visited && selected != _panels.end() ? static_cast<int>(selected - _panels.begin()) : 0,
              visited);
}

void MenuChooseScroll::LoadScreenHideHandler() {
    // Sets the flag and learns its old value in one step, so the tour runs on the first visit and
    // not on later ones.
    if (std::exchange(_user->UserInfo().chooseLocationVisited, true))
        return;
    _user->Save();
    Start(HelloAnimation());
}

Routine MenuChooseScroll::HelloAnimation() {
    _input->Block(*this);
    OnFocus(0, false);
    const Callback<> unblock{this, [this] { _input->Unblock(*this); }};
    for (const int page : HelloPages) {
        // The wait includes the 0.5 s of the move before it, so a page rests for 2 s. Moves start
        // at about 2.5, 5 and 7.5 s.
        co_await Seconds(HelloAnimationDelayTime + HelloAnimationTransitionTime);
        MoveToPos(page, HelloAnimationTransitionTime, page == 0 ? unblock : nullptr);
    }
}

// On resume the current page gets the focus again only if no finger held the row at the pause. A
// held row gets it when the drag settles.
void MenuChooseScroll::PauseHandler(bool paused) {
    if (paused)
        _forceFocusPanel = !_scrollInProgress;
    else if (std::exchange(_forceFocusPanel, false))
        OnFocus(_currentID, false);
}

// Depends on the camera's width and zoom: a width of 20 at zoom 1 gives 20 / 2 + 5.8 = 15.8.
float MenuChooseScroll::PageStep() const {
    return _camera->Extents().Size().x / 2 * _camera->Zoom() + PageMargin;
}

// Pages run to the right and the content moves left by the same amount. At a step of 15.8, page 2
// sits at 31.6 and is centred with the content at -31.6.
void MenuChooseScroll::LayOut() {
    constexpr float Hundredths = 100;
    _laidOutStep = PageStep();
    for (int page = 0; Transform * elem : _elems)
        elem->SetLocalX(std::nearbyint(-PageX(page++) * Hundredths) / Hundredths);
    _content->SetLocalX(PageX(_currentID));
}

Tween MenuChooseScroll::MoveToPos(int newPos, float time, Callback<> callback) {
    _currentID = std::clamp(newPos, 0, LastPage());
    // Only one page's preview is open at a time: the others rest before the one ahead opens.
    for (int page = 0; MenuChooseBasePanel * panel : _panels)
        if (page++ != _currentID)
            panel->OnDepart();
    // LastPage counts `_elems`, so a page without a panel can still be reached.
    if (static_cast<size_t>(_currentID) < _panels.size())
        _panels[static_cast<size_t>(_currentID)]->OnApproach();
    _tween.Kill();
    // IsScrolling stays true while the callback and the panels' OnFocus run, and is cleared last.
    _tween = MoveLocalXTo(*_content, PageX(_currentID), time).Ease(_moveModel).OnComplete([this, callback] {
        callback();
        OnFocus(_currentID, false);
        _isScrolling = false;
    });
    return _tween;
}

// Jumps without OnApproach or OnDepart; the panels hear only of the focus.
void MenuChooseScroll::MoveToPos(int newPos, bool forceFocus) {
    _currentID = std::clamp(newPos, 0, LastPage());
    _content->SetLocalX(PageX(_currentID));
    _isScrolling = false;
    OnFocus(_currentID, forceFocus);
}

// An index without a panel takes the focus from every panel.
void MenuChooseScroll::OnFocus(int element, bool forceFocus) {
    for (int page = 0; MenuChooseBasePanel * panel : _panels) {
        if (page++ == element)
            panel->OnFocus(forceFocus);
        else
            panel->OnLoseFocus();
    }
}

void MenuChooseScroll::ReadTouch() {
    // Runs on each frame without a touch. EndDrag returns at once unless a drag is open, so a lift
    // that was missed still settles the row.
    if (_input->Touches().empty())
        return EndDrag();
    const Touch& touch = _input->Touches().front();
    if (touch.finger != 0)
        return;
    _lastTouchPos = _camera->ScreenToWorld(touch.position);

    // A finger that came down during the tour takes hold where it first moves.
    if (touch.phase == TouchPhase::Began || (touch.phase == TouchPhase::Moved && !_scrollInProgress))
        StartDrag();
    else if (touch.phase == TouchPhase::Moved)
        Drag();
    else if (touch.phase == TouchPhase::Ended)
        EndDrag();
}

void MenuChooseScroll::StartDrag() {
    _isClick = _scrollInProgress = true;
    for (MenuChooseBasePanel* panel : _panels)
        panel->StartScroll();
    _tween.Kill();
    _startTouchPos = _lastTouchPos;
    // Keeps the row from jumping to the finger: a finger at 3 over content at -15.8 gives 18.8,
    // which Drag subtracts again.
    _deltaPos = _lastTouchPos.x - _content->LocalPosition().x;
    _timeOnTapBegin = Time().Now();
}

void MenuChooseScroll::Drag() {
    if (std::abs(_startTouchPos.x - _lastTouchPos.x) > ScrollDistance)
        _isScrolling = true;
    if (glm::distance(_startTouchPos, _lastTouchPos) > ClickRadius)
        _isClick = false;

    const float x = std::clamp(_lastTouchPos.x - _deltaPos, PageX(LastPage()), 0.0f);
    _content->SetLocalX(x);
    // At either end the finger slips, so that the row follows at once when it turns back.
    _deltaPos = _lastTouchPos.x - x;
}

void MenuChooseScroll::EndDrag() {
    // A popup and the touch can both end the same drag; the second call does nothing.
    if (!std::exchange(_scrollInProgress, false))
        return;
    const float way = _lastTouchPos.x - _startTouchPos.x;
    // Compares the average speed of the whole drag: in 0.1 s the finger must cover more than 2
    // units, in 0.5 s more than 10. A fling to the right goes back one page. Otherwise the nearest
    // page wins: content at -25 with a step of 15.8 gives 1.58, so page 2.
    const bool fling = std::abs(way) > FlingSpeed * (Time().Now() - _timeOnTapBegin);
    const int nearest = static_cast<int>(std::nearbyint(std::abs(_content->LocalPosition().x / PageStep())));
    MoveToPos(fling ? _currentID + (way >= 0 ? -1 : 1) : nearest, _smoothScrollTime, nullptr);
}

} // namespace wisp
