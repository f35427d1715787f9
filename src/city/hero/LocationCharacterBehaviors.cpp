/*
 * Holds what the hero does in each of his states. The states share the controller's Targets:
 * current is the one he stands by or walks to, forced the one he was sent to. Idle hands over to
 * Move when there is reason to go, Move returns to Idle on arrival, and the timed states move on
 * when their time is up. A state may change the behaviour from its own Enter or Update, so code
 * after such a call can't assume that it is still current.
 */
#include "city/hero/LocationCharacterBehaviors.h"

#include "city/street/LocationCamera.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "framework/util/TransformExtensions.h"

#include <algorithm>

namespace wisp {

using enum LocationCharacterBehaviorID;

namespace {

constexpr float HoldTimeLimit = 5;
constexpr float HoldTimeWithoutTarget = 2;
constexpr float TimeToChangeBehavior = 2;
constexpr float MoveSpeed = 7.5f;
/// While his target is in view, he is never farther than this outside it.
constexpr float CameraMaxOffset = 3.5f;
constexpr float ArrivalDistance = 0.001f;
constexpr float CarriedDepth = -80;

} // namespace

void AbstractLocationCharacterBehavior::SetAnimationTrigger(std::string_view name) const {
    _hero.GetAnimator().SetTrigger(name);
}

void AbstractLocationCharacterBehavior::SetAnimationBool(std::string_view name, bool value) const {
    _hero.GetAnimator().SetBool(name, value);
}

void LocationCharacterIdleBehavior::Update() {
    _currentHoldTime += _hero.Time().Delta();
    // A forced target sends him off at once, while other targets wait until he is no longer
    // content.
    if (ForcedTarget() || (!IsContent() && HasSomewhereToGo()))
        _hero.ChangeBehavior(Move);
}

// In view he is content for two seconds without a target, or for five beside one that is in view
// too. If he or his target is out of view, he is restless at once.
bool LocationCharacterIdleBehavior::IsContent() const {
    if (!_hero.InCamera())
        return false;
    if (!CurrentTarget())
        return _currentHoldTime < HoldTimeWithoutTarget;
    return CurrentTarget()->InCamera() && _currentHoldTime < HoldTimeLimit;
}

bool LocationCharacterIdleBehavior::HasSomewhereToGo() const {
    ILocationCharacterTarget* current = CurrentTarget();
    auto candidates = _hero.GetMoveTargets(false);
    if (candidates.empty()) {
        candidates = _hero.GetMoveTargets(true);
        std::erase(candidates, current);
    }
    // A current target that is still among the first candidates keeps him here. The fallback list
    // has had it removed, so there only the other two conditions hold him.
    if (candidates.empty() || std::ranges::count(candidates, current) > 0 || _hero.IsScrollMovedToCharacter())
        return false;
    // From a target out of view he leaves only if some candidate is in view.
    return !current || current->InCamera() ||
           std::ranges::any_of(candidates, &ILocationCharacterTarget::InCamera);
}

void LocationCharacterMoveBehavior::Enter() {
    ILocationCharacterTarget* target = ChooseTarget();
    if (!target) {
        _hero.ChangeBehavior(Idle);
        return;
    }
    ChangeTarget(*target);
    // He may already stand at the right place, and then no walk follows. The flag keeps a target
    // that ForcedMove has already launched from starting twice.
    if (HasArrived())
        Arrive(LocationEventLauchType::DoubleClick, !_hero.Targets().forcedEventLaunched);
}

ILocationCharacterTarget* LocationCharacterMoveBehavior::ChooseTarget() const {
    if (ForcedTarget())
        return ForcedTarget();
    auto candidates = _hero.GetMoveTargets(false);
    // He doesn't pick the target he is at while there is another. A lone candidate stays in, even
    // if it is the current one.
    if (candidates.size() > 1)
        std::erase(candidates, CurrentTarget());
    if (candidates.empty())
        candidates = _hero.GetMoveTargets(true);
    return candidates.empty() ? nullptr : _hero.Rng().Pick(candidates);
}

void LocationCharacterMoveBehavior::ChangeTarget(ILocationCharacterTarget& target) {
    const Camera& camera = _hero.MainCamera();
    const Transform& street = *_hero.GetTransform().Parent();
    // The stand point is kept while it stays in view, so calling this every frame doesn't make him
    // change sides. _standsFor is compared as well because the controller can set the current
    // target without choosing a stand point.
    const bool isSettled = CurrentTarget() == &target && _standsFor.Get() == &target;
    if (isSettled && IsInView(camera, street.LocalToWorld({_currentTargetPos, 0, 0})))
        return;
    SetTarget(&target);
    _standsFor = &target;

    // He stops on the side that he comes from, unless only the other one is in view.
    const Vec3 place = target.MoveTarget().Position();
    // With an offset of 4, a target at 10 stops him at 6 if he comes from 2, and at 14 if he comes
    // from 20.
    float offset = place.x < _hero.GetTransform().Position().x ? target.Offset() : -target.Offset();
    if (target.InCamera() && !IsInView(camera, {place.x + offset, place.y}))
        offset = -offset;
    _currentTargetPos = street.WorldToLocal(place).x + offset;
    if (_requiredMoneAnimationOnEnter)
        SetWalking(_currentTargetPos - _hero.GetTransform().LocalPosition().x);
}

void LocationCharacterMoveBehavior::Update() {
    if (!CurrentTarget()->InCamera() && !ForcedTarget() && NewTargetsAvailable()) {
        Enter();
        // Enter may have found him already there and gone to Idle. Going on would turn on the
        // walking animation that Exit has just cleared.
        if (_hero.CurrentBehavior() != Move)
            return;
    }
    ChangeTarget(*CurrentTarget());

    Transform& hero = _hero.GetTransform();
    const float x = hero.LocalPosition().x;
    SetWalking(_currentTargetPos - x);
    // A frame of 0.02 seconds moves him by at most 0.15.
    hero.SetLocalX(MoveTowards(x, _currentTargetPos, MoveSpeed * _hero.Time().Delta()));
    if (HasArrived())
        Arrive(UsualLaunchEvent, !_hero.AdStarted());
    else if (CurrentTarget()->InCamera())
        KeepNearView();
}

bool LocationCharacterMoveBehavior::NewTargetsAvailable() const {
    return std::ranges::any_of(_hero.GetMoveTargets(false), [this](const ILocationCharacterTarget* target) {
        return target != CurrentTarget();
    });
}

bool LocationCharacterMoveBehavior::HasArrived() const {
    return Distance(_hero.GetTransform().LocalPosition().x, _currentTargetPos) < ArrivalDistance;
}

void LocationCharacterMoveBehavior::Arrive(LocationEventLauchType launchType, bool mayLaunch) {
    FaceTarget();
    _hero.ChangeBehavior(Idle);
    ILocationCharacterTarget* target = CurrentTarget();
    // A target that he chose himself is only walked to, not started.
    if (!target || target != ForcedTarget())
        return;
    // The request is cleared before the launch, since Idle would send him off again for as long as
    // it stood.
    _hero.Targets().Force(nullptr);
    if (mayLaunch)
        target->LaunchEvent(launchType);
}

void LocationCharacterMoveBehavior::KeepNearView() const {
    // In a view from 0 to 20 a hero at 30 is put at 23.5, so he soon walks into sight.
    const Rect view = _hero.MainCamera().View();
    const float x = _hero.GetTransform().Position().x;
    if (const float near = std::clamp(x, view.min.x - CameraMaxOffset, view.max.x + CameraMaxOffset);
        near != x)
        TransformExtensions::SetX(_hero.GetTransform(), near);
}

void LocationCharacterMoveBehavior::FaceTarget() const {
    _hero.TurnTowards(CurrentTarget()->MoveTarget().Position().x);
}

void LocationCharacterMoveBehavior::SetWalking(float direction) const {
    SetAnimationBool(WalkLeftAnimName, direction < 0);
    SetAnimationBool(WalkRightAnimName, direction > 0);
    // Zero clears both flags but leaves him facing as he was.
    if (direction != 0)
        _hero.TurnTowards(_hero.GetTransform().Position().x + direction);
}

void LocationCharacterMoveInstantBehavior::Enter() {
    if (ForcedTarget()) {
        ChangeTarget(*ForcedTarget());
        _hero.GetTransform().SetLocalX(_currentTargetPos);
        FaceTarget();
    }
    // Hold follows within the same call, so this state never lasts until an Update.
    _hero.ChangeBehavior(Hold);
}

void LocationCharacterHappyBehavior::Enter() {
    SetAnimationTrigger(HappyAnimName);
    _hero.PlaySound("s_heroJump");
}

void LocationCharacterHappyBehavior::Update() {
    _currentWaitTime += _hero.Time().Delta();
    if (_currentWaitTime >= TimeToChangeBehavior)
        _hero.ChangeBehavior(Idle);
}

void LocationCharacterDragBehavior::Enter() {
    SetAnimationBool(KeepAnimName, true);
    _hero.PlaySound("s_heroPickUp");
    // Exit leaves this depth alone. The controller's fall sets it back to 0 once he is down.
    TransformExtensions::SetZ(_hero.GetTransform(), CarriedDepth);
}

void LocationCharacterDragBehavior::Exit() {
    SetAnimationBool(KeepAnimName, false);
}

void LocationCharacterHoldWithLimitBehavior::Update() {
    _currentHoldTime += _hero.Time().Delta();
    // Move chooses a target as it starts, so he leaves without the wait that Idle would add.
    if (_currentHoldTime >= HoldTimeLimit)
        _hero.ChangeBehavior(Move);
}

} // namespace wisp
