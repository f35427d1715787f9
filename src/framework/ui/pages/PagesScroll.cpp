/*
 * Scrolls a row, a column or an endless ring of elements by moving their container along one axis.
 * A press stops running moves and starts recording the finger; while it is held, frames shift the
 * container by the finger's travel and refresh the elements; the release lets the container coast,
 * or glide to one element. Scrolls requested by index or step use the same tweened moves and are
 * refused during a drag. The container's offset is the shared state: 0 centres place 0 and minus k
 * spacings centres place k. In a ring, places run on beyond the element indices.
 */
#include "framework/ui/pages/PagesScroll.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/UIItem.h"
#include "framework/ui/pages/PagesView.h"
#include "framework/util/EquationOfLine.h"

#include <numeric>

namespace wisp {

namespace {

constexpr size_t LastInputPositionsCount = 4;
constexpr size_t MagnetVelocityPointsCount = 3;
/// A finger that has gone further is tapping no element.
constexpr float TapDistance = 0.5f;
/// As a share of the spacing for an element that counts as central, and in units for one that need not move.
constexpr float CentreTolerance = 0.2f;

int Wrapped(int value, int count) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 of 5 gives
    // 4. The count must not be 0.
    return (value % count + count) % count;
}

void Remember(std::deque<float>& values, float value, size_t limit) {
    values.push_back(value);
    if (values.size() > limit)
        values.pop_front();
}

} // namespace

WISP_COMPONENT(PagesScroll);

void PagesScroll::CommonSettings::Describe(Fields& fields) {
    fields.Required("container", container)
        .Authored("mode", mode)
        .Authored("isInfinite", isInfinite)
        .Authored("isMagnet", isMagnet)
        .Authored("minVelocityScrollElement", minVelocityScrollElement)
        .Authored("maxVelocityScrollOneElement", maxVelocityScrollOneElement)
        .Authored("pagesView", pagesView)
        .Authored("fadeEase", fadeEase)
        .Authored("customFadeEase", customFadeEase)
        .Authored("startScrollMovingEventOffset", startScrollMovingEventOffset)
        .Authored("visibleScrollLength", visibleScrollLength);
}

void PagesScroll::ElementsSettings::Describe(Fields& fields) {
    fields.Authored("elements", elements)
        .Authored("elementsOffset", elementsOffset)
        .Authored("enableScrollToElementByClick", enableScrollToElementByClick)
        .Authored("hideBorder", hideBorder)
        .Authored("autoScalingEnabled", autoScalingEnabled)
        .Authored("centerElementScale", centerElementScale)
        .Authored("sideElementScale", sideElementScale)
        .Authored("scalingPercents", scalingPercents);
}

void PagesScroll::ButtonsSettings::Describe(Fields& fields) {
    fields.Authored("scrollLeftButton", scrollLeftButton).Authored("scrollRightButton", scrollRightButton);
}

void PagesScroll::Describe(Fields& fields) {
    AbstractToucheObject::Describe(fields);
    fields.Injected(_input)
        .Required("commonSettings", _common)
        .Authored("elementsSettings", _layout)
        .Authored("buttonsSettings", _buttons);
}

void PagesScroll::OnCreate() {
    AbstractToucheObject::OnCreate();
    _uiItem->SetHearsChildren(true);
    for (const Handle<PagesScrollElement>& element : _layout.elements)
        element->Init(*this);
    if (_common.pagesView)
        _common.pagesView->CreatePages(Count());
    // Scaling does not go with a free scroll. The exchange clears the flag and reports its old
    // value, so the message appears only where scaling had been on.
    if (!_common.isMagnet && std::exchange(_layout.autoScalingEnabled, false))
        LogInfo(
            "Выключение настройки IsMagnet в компоненте PagesScroll объекта {0} привело к автоматическому "
            "выключеню настройки AutoScalingEnabled",
            Name());
}

void PagesScroll::OnDeactivate() {
    AbstractToucheObject::OnDeactivate();
    // No release may follow, and a flag left set would keep dragging and block ScrollToIndex.
    _scrollInProgress = false;
}

// ---- Layout

Vec2 PagesScroll::Forward() const {
    if (_common.mode == PagesScrollMode::Horizontal)
        return {1, 0};
    // A finite column runs downwards and an endless one upwards; the rest of the code works along
    // this direction and needs no case for the mode.
    return {0, _common.isInfinite ? 1 : -1};
}

float PagesScroll::Along(Vec3 point) const {
    return glm::dot(Vec2(GetTransform().WorldToLocal(point)), Forward());
}

float PagesScroll::Offset() const {
    return Along(_common.container->Position());
}

void PagesScroll::SetOffset(float offset) {
    // The inverse of Offset. The other axis becomes 0, so the container stays on the scroll's
    // centre line.
    _common.container->SetPlanePosition(GetTransform().LocalToWorld({Forward() * offset, 0}));
}

float PagesScroll::Clamped(float offset) const {
    // Five elements 2 apart with a visible length of 4 end at 2 - 8 = -6. If they all fit, the end
    // lies above 0, and taking the minimum last still gives 0.
    const float end =
        _common.visibleScrollLength / 2 - _layout.elementsOffset * static_cast<float>(Count() - 1);
    return _common.isInfinite ? offset : std::min(std::max(offset, end), 0.0f);
}

int PagesScroll::Position() const {
    // The minus sign turns a container moved back into a place further on: an offset of -6 with a
    // spacing of 2 is place 3.
    return -static_cast<int>(std::nearbyint(Offset() / _layout.elementsOffset));
}

float PagesScroll::Value() const {
    if (_common.isInfinite || Count() < 2)
        return 0;
    return -Offset() / (_layout.elementsOffset * static_cast<float>(Count() - 1));
}

int PagesScroll::NearestIndex(float shift) const {
    const auto nearest =
        std::ranges::min_element(_layout.elements, {}, [&](const PagesScrollElement* element) {
            // The shift asks which element would be central if all of them moved that much
            // further.
            return std::abs(Along(element->GetTransform().Position()) + shift);
        });
    return static_cast<int>(nearest - _layout.elements.begin());
}

void PagesScroll::Refresh() {
    const int count = Count(), position = Position(), ringStart = position - count / 2;
    const Vec2 borders = _layout.scalingPercents * _layout.elementsOffset;
    const EquationOfLine scaling({borders.x, _layout.centerElementScale},
                                 {borders.y, _layout.sideElementScale});
    for (int i = 0; i < count; ++i) {
        Transform& element = _layout.elements[i]->GetTransform();
        // Gives an element the one place in the window of `count` places around the centre that
        // matches its index. With 5 elements at position 6 the window is 4 to 8: element 4 stays
        // at 4, element 0 goes to 5 and element 3 to 8.
        const int place = _common.isInfinite ? ringStart + Wrapped(i - ringStart, count) : i;
        element.SetLocalPosition(
            {Forward() * _layout.elementsOffset * static_cast<float>(place), element.LocalPosition().z});
        // Measured after the element has been moved, since hiding and scaling both depend on its
        // new place.
        const float distance = std::abs(Along(element.Position()));
        element.GetObject().SetActive(distance <= _layout.hideBorder);
        if (_layout.autoScalingEnabled)
            element.SetLocalScale(
                scaling.GetY(distance, _layout.sideElementScale, _layout.centerElementScale));
    }
    if (_common.pagesView && count > 0)
        _common.pagesView->ActivatePage(Wrapped(position, count));
}

void PagesScroll::RefreshOffsetButtons() {
    const auto refresh = [this](PagesScrollOffsetButton* button, int end) {
        // In a ring neither button is hidden; otherwise a button goes when the element at its end
        // is central.
        if (button)
            _common.isInfinite || Position() != end ? button->Show() : button->Hide();
    };
    refresh(_buttons.scrollLeftButton, 0);
    refresh(_buttons.scrollRightButton, Count() - 1);
}

// ---- The finger

void PagesScroll::Presed() {
    KillTweens();
    // Glide counts its steps from this element, not from the one that is central at the release.
    _centralIndexAtStartScroll = NearestIndex(0);
    _scrollInProgress = true;
    _isClick = _isStartScrollMoving = false;
    _startInputPosition = Along(_uiItem->TouchPoint());
    // Never left empty during a drag, because DragStep reads the last entry.
    _lastInputPositions = {_startInputPosition};
    _magnetVelocityQueue.clear();
    OnStartScroll();
}

void PagesScroll::FrameUpdate() {
    if (!_scrollInProgress)
        return;
    DragStep();
    Refresh();
    OnProgressScroll();
}

void PagesScroll::DragStep() {
    const float current = Along(_uiItem->TouchPoint()), last = _lastInputPositions.back();
    const float travelled = std::abs(current - _startInputPosition);
    if (travelled > TapDistance)
        _input->CancelPressesBelow(*_uiItem);
    SetOffset(Clamped(Offset() + current - last));
    // The flag is set only once the distance is passed, so the event is raised once per press.
    if (travelled > _common.startScrollMovingEventOffset && !std::exchange(_isStartScrollMoving, true))
        OnStartScrollMoving();
    // The sign is opposite to the finger's travel: a positive value leads to higher indices.
    Remember(_magnetVelocityQueue, last - current, MagnetVelocityPointsCount);
    Remember(_lastInputPositions, current, LastInputPositionsCount);
}

void PagesScroll::Released() {
    _scrollInProgress = false;
    OnEndScroll();
    // A click that arrived before the release has already chosen what moves, if anything.
    if (!_isClick)
        Settle();
}

void PagesScroll::ClickScrollElement(PagesScrollElement& element, float scrollTime) {
    const float distance = std::abs(Along(element.GetTransform().Position()));
    // With the magnet, only a nearly central element takes a click, and only if the finger has not
    // scrolled. At a spacing of 5 that means closer than 1 unit: at 0.6 it is clicked and then
    // drawn to the centre, at 0.1 it is just clicked.
    if (!_common.isMagnet || (!_isStartScrollMoving && distance < CentreTolerance * _layout.elementsOffset)) {
        _isClick = true;
        element.Click();
        if (!_common.isMagnet || distance >= CentreTolerance)
            Settle();
    } else if (_layout.enableScrollToElementByClick) {
        _isClick = true;
        const auto found = std::ranges::find(_layout.elements, &element, &Handle<PagesScrollElement>::Get);
        Start(ScrollAfterRelease(static_cast<int>(found - _layout.elements.begin()), scrollTime));
    }
}

Routine PagesScroll::ScrollAfterRelease(int index, float duration) {
    // The press is still on when the click arrives, and ScrollToIndex refuses to work during it;
    // by the end of the frame the release can have cleared the flag.
    co_await EndOfFrame();
    ScrollToIndex(index, duration, /*fast=*/true);
}

// ---- Moves

float PagesScroll::InputVelocity() const {
    if (_lastInputPositions.empty())
        return 0;
    // Positions 0, 1, 2 and 3 give 3 / 4 = 0.75, with the sign of the finger's travel.
    return (_lastInputPositions.back() - _lastInputPositions.front()) /
           static_cast<float>(_lastInputPositions.size());
}

float PagesScroll::Faded(float time) const {
    return _common.customFadeEase ? _common.customFadeEase->Evaluate(time) : Eased(_common.fadeEase, time);
}

void PagesScroll::Settle() {
    if (_common.isMagnet && Count() > 0)
        Glide();
    else
        Coast();
}

void PagesScroll::Coast() {
    Fade(
        FadeDuration,
        [this, velocity = InputVelocity()](float progress) {
            // Adds a shrinking step to the current offset, so the movement dies away as the
            // progress nears 1.
            SetOffset(Clamped(Offset() + velocity * (1 - progress)));
        },
        nullptr);
}

void PagesScroll::Glide() {
    // The divisor is at least 1, as a press released before any frame leaves the queue empty.
    const float velocity = std::accumulate(_magnetVelocityQueue.begin(), _magnetVelocityQueue.end(), 0.0f) /
                           static_cast<float>(std::max<size_t>(_magnetVelocityQueue.size(), 1));
    int index = 0;
    if (std::abs(velocity) > _common.minVelocityScrollElement) {
        // Between the two limits a flick moves one element whatever its speed: from element 2, a
        // positive velocity leads to 3.
        const float steps = std::abs(velocity) < _common.maxVelocityScrollOneElement
                                ? std::copysign(1.0f, velocity)
                                : velocity;
        index = std::clamp(_centralIndexAtStartScroll + static_cast<int>(steps), 0, Count() - 1);
    } else {
        constexpr int Frames = FadeDuration * Clock::FramesPerSecond;
        float coast = 0;
        // Adds up the steps that Coast would take, to find where the scroll would come to rest.
        // Over 10 frames with a linear fade, a velocity of 0.1 gives 0.1 * 4.5 = 0.45.
        for (int frame = 1; frame <= Frames; ++frame)
            coast += InputVelocity() * (1 - Faded(static_cast<float>(frame) / Frames));
        index = NearestIndex(coast);
    }
    // Moves the container by the element's distance from the centre: at offset -4 with the element
    // at 1.5, the goal is -5.5.
    MoveContainer(Offset() - Along(_layout.elements[index]->GetTransform().Position()), FadeDuration, index);
}

int PagesScroll::LapOf(int index, bool fast) const {
    const int position = Position(), half = Count() / 2;
    // Division truncates towards zero, hence the correction below zero: with 5 elements, position
    // 7 is lap 1 and element 2, and position -3 is lap -1 and element 2.
    const int lap = position / Count() - (position < 0);
    const int current = position - lap * Count();
    // Takes the short way across the seam: from element 4 of 5 to element 0 is one step on into
    // the next lap, not four back.
    if (fast && index < half && current > half)
        return lap + 1;
    if (fast && index > half && current < half)
        return lap - 1;
    return lap;
}

void PagesScroll::ScrollToIndex(int index, float duration, bool fast) {
    // An empty list must stop here, because the clamp, the lap and the wrapping below all need at
    // least one element.
    if (_scrollInProgress || Count() == 0)
        return;
    OnStartScrollToElement();
    index = std::clamp(index, 0, Count() - 1);
    ScrollToPosition(index + (_common.isInfinite ? LapOf(index, fast) * Count() : 0), duration);
}

void PagesScroll::ScrollWithOffset(int offset, float duration) {
    if (_scrollInProgress || Count() == 0)
        return;
    KillTweens();
    const int position = Position() + offset;
    // A ring passes its position on unclamped, so the scroll continues across the seam in the
    // direction asked for.
    ScrollToPosition(_common.isInfinite ? position : std::clamp(position, 0, Count() - 1), duration);
}

void PagesScroll::ScrollToPosition(int position, float duration) {
    // The offset keeps the full position while the element is wrapped: with 5 elements 2 apart,
    // position 7 means offset -14 and element 2.
    MoveContainer(Clamped(-_layout.elementsOffset * static_cast<float>(position)), duration,
                  Wrapped(position, Count()));
}

void PagesScroll::MoveContainer(float offset, float duration, int index) {
    Fade(
        duration,
        [this, from = Offset(), offset](float progress) { SetOffset(Lerp(from, offset, progress)); },
        _layout.elements[index]);
}

void PagesScroll::Fade(float duration, std::function<void(float)> step, Handle<PagesScrollElement> target) {
    const auto apply = [this, step = std::move(step)](float time) {
        step(Faded(time));
        Refresh();
    };
    // The tween itself is linear because Faded has already shaped the time; a second ease would
    // distort it. The target is null after a coast.
    TweenValue(0, 1, duration, apply).Ease(Ease::Linear).OnComplete([this, target] { OnFadeScroll(target); });
}

} // namespace wisp
