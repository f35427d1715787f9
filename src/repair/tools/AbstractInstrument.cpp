/*
 * Carries an instrument from its slot to a target and back. StartDrag puts it in the hand and
 * stops the others from taking touches; OnDrag then collects the actions under it each frame and
 * passes them to Hover, which applies one that has been hovered over for long enough. The end
 * event lets the instruments that the panel still counts as active take touches again. Two flags
 * share this state: _inHand ends as soon as the finger no longer leads, while _outOfSlot lasts
 * until Rest.
 */
#include "repair/tools/AbstractInstrument.h"

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "framework/util/ListExtensions.h"
#include "repair/guide/GameplayGuide.h"
#include "repair/guide/StandartGameplayVoicesController.h"
#include "repair/panel/GameplayPanel.h"
#include "repair/scene/GameplayController.h"

namespace wisp {
namespace {

constexpr float DraggedDepth = -1;
constexpr float HideSeconds = 0.2f;

} // namespace

void AbstractInstrument::Describe(Fields& fields) {
    CommonDragInstrument::Describe(fields);
    fields.Injected(_panel).Injected(_gameplayController).Injected(_voices).Injected(_guide);
    fields.Authored("animator", _animator).Authored("animationTime", _animationTime);
    fields.Authored("shadows", _shadows).Authored("playTargetMarker", _playTargetMarker);
}

AbstractInstrument::DragEvents& AbstractInstrument::Events() const {
    return GetWorld().Shared<DragEvents>();
}

void AbstractInstrument::OnActivate() {
    CommonDragInstrument::OnActivate();
    // The events object is shared through the world, so each listening instrument hears of every
    // drag, and only the dragged one stays enabled.
    Listen(Events().OnStartDrag, [this](AbstractInstrument* dragged) { SetDragEnabled(dragged == this); });
    Listen(Events().OnEndDrag, [this] { SetDragEnabled(_panel->IsInstrumentActive(*this)); });
}

void AbstractInstrument::AppearAt(Object& place) {
    KillTweens();
    GetObject().SetParent(&place);
    GetTransform().SetLocalPosition({0, 0, 0});
    GetTransform().SetLocalScale(1);
    GetObject().SetActive(true);
    Rest();
    SetDragEnabled(true);
}

void AbstractInstrument::TakeSlot(Object& slot, float speed) {
    _flightToSlot.Kill();
    // Keeping the world pose lets the flight start from where the instrument is now. While it is
    // out of its slot only its parent changes, as a flight would pull against the hand or the
    // return.
    GetObject().SetParentKeepingWorldPose(&slot);
    if (!_outOfSlot)
        _flightToSlot = MoveLocalTo(GetOriginPos(), speed).SpeedBased().Ease(Ease::Linear);
}

void AbstractInstrument::StartDrag() {
    // A flight still running would go on moving the instrument while the finger leads it.
    _flightToSlot.Kill();
    _inHand = _outOfSlot = true;
    CommonDragInstrument::StartDrag();
    StartDragEvent();
    ShowShadows(false);
    // Hover time from an earlier drag must not count towards this one.
    _focusData.clear();
    SetState(DragState);
    GetTransform().SetLocalZ(DraggedDepth);
}

void AbstractInstrument::StartDragEvent() {
    Events().OnStartDrag(this);
    if (_playTargetMarker)
        PlayTargetMarker();
}

void AbstractInstrument::OnDrag() {
    if (!_inHand)
        return;
    // First, since hovering may send both the tool and the world back.
    CheckPanel();
    Hover(FindActions());
}

void AbstractInstrument::Hover(const Actions& actions) {
    ShowFocus(!actions.empty());
    if (AbstractAction* focused = CountFocus(actions)) {
        // Leaving the hand first makes OnDrag and EndDrag return early from now on, so this drag
        // cannot apply the instrument a second time.
        LeaveHand();
        OnTargetPlace(*focused);
    }
}

AbstractAction* AbstractInstrument::CountFocus(const Actions& actions) {
    // A hand that wobbles off into empty space keeps its count.
    if (actions.empty())
        return nullptr;
    // Going straight from one target to another drops the count of the first, which starts from
    // zero if the hand comes back.
    std::erase_if(_focusData,
                  [&](const FocusData& focus) { return std::ranges::count(actions, focus.action) == 0; });
    for (const auto& action : actions) {
        // A new target starts at 0 and gains time only from the next frame on. With frames of 0.25
        // s it is added in the first, stands at 0.75 in the fourth and reaches FocusTime, 1, in
        // the fifth.
        if (const auto focus = std::ranges::find(_focusData, action, &FocusData::action);
            focus != _focusData.end())
            focus->time += Time().Delta();
        else
            _focusData.push_back({action});
    }
    // If several are ready in the same frame, the one that was added first wins.
    for (const FocusData& focus : _focusData)
        if (focus.time >= FocusTime)
            return focus.action;
    return nullptr;
}

void AbstractInstrument::CheckPanel() {
    if (!_awayFromPanel) {
        const auto isPanel = [](const Collider* hit) { return hit->GetObject().Tag() == PanelTag; };
        _awayFromPanel =
            std::ranges::none_of(_physics->Under(_worldCamera->ScreenToWorld(InputPos())), isPanel);
    }
    if (_awayFromPanel)
        _gameplayController->MoveRootTo(_rootParent->Position());
}

void AbstractInstrument::EndDrag() {
    // An instrument that has already left the hand, to work or to fly back, ignores the later
    // release of the finger.
    if (!_inHand)
        return;
    LeaveHand();
    CommonDragInstrument::EndDrag();
}

void AbstractInstrument::LeaveHand() {
    _inHand = false;
    SetDragEnabled(false);
}

Actions AbstractInstrument::FindActions() const {
    // Generous targets overlap, and the dirt that fades must be that under the sponge.
    std::vector<Collider*> hits = Cast();
    // Sorts by the distance from the cast point to the centre of each collider's bounds: centres 2
    // and 0.5 away come out as 0.5, 2. Equal distances keep the order of the cast.
    std::ranges::stable_sort(hits, {}, [tip = Vec2(GetCastPoint())](const Collider* hit) {
        return Distance(tip, hit->Bounds().Center());
    });
    Actions actions;
    for (const Collider* hit : hits)
        for (AbstractAction* action : hit->GetObject().GetAll<AbstractAction>())
            if (action->IsActive() && action->Compare(Id())) {
                actions.emplace_back(action);
                // Each collider gives at most one action, the first on its object that is active
                // and accepts this id.
                break;
            }
    return actions;
}

bool AbstractInstrument::FindTarget() {
    // Takes a random one of the matching actions, not the nearest, and reports whether there was
    // one.
    AbstractAction* target = ListExtensions::GetRandomItem(FindActions(), Rng());
    if (target)
        OnTargetPlace(*target);
    return target;
}

void AbstractInstrument::OnTargetPlace(AbstractAction& target) {
    target.Action();
    _panel->InstrumentUsed(*this);
    StopTargetMarker();
}

void AbstractInstrument::SoundWrongPlace() {
    _voices->SayBadAction();
    StopTargetMarker();
}

void AbstractInstrument::GoToOriginPosStart() {
    _gameplayController->MoveRootTo();
    MoveRoot({0, 0, _parentOffset.z});
    SetState(DragState);
}

void AbstractInstrument::GoToOriginPosEnd() {
    EndDragEvent();
    Rest();
}

void AbstractInstrument::EndDragEvent() {
    Events().OnEndDrag(this);
    StopTargetMarker();
}

void AbstractInstrument::Rest() {
    // With _outOfSlot cleared, TakeSlot may fly the instrument to a new slot again.
    _inHand = _outOfSlot = false;
    MoveRoot({0, 0, 0});
    ShowShadows(true);
    SetState(IdleState);
}

void AbstractInstrument::Hide(bool stateOnHide) {
    SetDragEnabled(false);
    // Touches are refused at once, but the panel is refreshed only when the shrinking is over.
    // With stateOnHide true the object stays active at scale zero, until AppearAt restores its
    // scale.
    ScaleTo(0, HideSeconds).OnComplete([this, stateOnHide] {
        _panel->RefreshPanel(0);
        GetObject().SetActive(stateOnHide);
    });
}

void AbstractInstrument::SetState(State state) {
    // The animator is optional; without one the state has no effect here, though overrides may
    // still act on it.
    if (_animator)
        _animator->SetInteger(AnimatorState, state);
}

void AbstractInstrument::ShowShadows(bool show) {
    for (const auto& shadow : _shadows)
        shadow->SetActive(show);
}

void AbstractInstrument::PlayTargetMarker() {
    // The panel may have no marker to offer, in which case nothing is shown.
    if (Transform* marker = _panel->GuideMarker())
        _guide->ShowTargetMarker(*this, *marker);
}

void AbstractInstrument::StopTargetMarker() {
    if (Transform* marker = _panel->GuideMarker())
        _guide->StopTargetMarker(*marker);
}

} // namespace wisp
