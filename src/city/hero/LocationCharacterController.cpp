/*
 * Runs the hero of the street as a set of behaviours, one of them current, which FrameUpdate
 * drives and ChangeBehavior replaces. He is placed when the first frame ends, and from then on he
 * wanders by himself, goes where ForcedMove sends him or hangs from the finger. Callers and
 * behaviours meet in _targets: a forced target put there is found by the behaviour that runs. A
 * drag goes from StartDrag through OnDrag to EndDrag, which may start what lies beneath him and
 * then lets him fall.
 */
#include "city/hero/LocationCharacterController.h"

#include "city/hero/LocationCharacterBehaviors.h"
#include "city/street/FadeGroup.h"
#include "city/street/LocationCamera.h"
#include "city/street/LocationManager.h"
#include "city/street/LocationScrollableArea.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Collider.h"
#include "engine/input/Physics.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/ui/scroll/PagedScrollableArea.h"
#include "framework/util/TransformExtensions.h"

namespace wisp {

using enum LocationCharacterBehaviorID;

namespace {

/// How far, squared, the finger must move him before a press becomes a carry.
constexpr float StartDragSqrDistance = 0.01f;
/// In units a second, with the hero at the very edge of the view.
constexpr float ScrollMaxSpeed = 20;
/// The band along each edge in which a carried hero pushes the street.
constexpr float ScrollBorder = 5;
constexpr float DropRadius = 1;
constexpr float FallSpeed = 10;
/// He stops dangling this long before he lands.
constexpr float LandingSeconds = 0.4f;
constexpr float TurnSeconds = 0.12f;

} // namespace

WISP_COMPONENT(LocationCharacterController);

LocationCharacterController::LocationCharacterController() {
    // The behaviours are made once and used again, so each has to reset its own timer in Exit.
    // Their constructors only keep the reference, which is why they can be made before this object
    // is complete.
    _behaviors[Idle] = std::make_unique<LocationCharacterIdleBehavior>(*this);
    _behaviors[Move] = std::make_unique<LocationCharacterMoveBehavior>(*this);
    _behaviors[Happy] = std::make_unique<LocationCharacterHappyBehavior>(*this);
    _behaviors[Drag] = std::make_unique<LocationCharacterDragBehavior>(*this);
    _behaviors[Hold] = std::make_unique<LocationCharacterHoldBehavior>(*this);
    _behaviors[HoldDrag] = std::make_unique<LocationCharacterHoldDragBehavior>(*this);
    _behaviors[HoldWithLimit] = std::make_unique<LocationCharacterHoldWithLimitBehavior>(*this);
    _behaviors[MoveInstant] = std::make_unique<LocationCharacterMoveInstantBehavior>(*this);
}

// Defined here because deleting the behaviours needs their complete classes.
LocationCharacterController::~LocationCharacterController() = default;

void LocationCharacterController::Describe(Fields& fields) {
    AbstractDragItem::Describe(fields);
    fields.Injected(_mainCamera).Injected(_advertismentController).Injected(_soundManager).Injected(_physics);
    fields.Required("animator", _animator)
        .Required("raycastPoint", _raycastPoint)
        .Required("figure", _figure)
        .Required("fade", _fade);
}

void LocationCharacterController::OnCreate() {
    _locationManager = &LocationManager::Of(*this);
    // The height of the ground, to which Fall returns him, so it is read before anything can lift
    // him.
    _standHeight = GetTransform().LocalPosition().y;
    AbstractDragItem::OnCreate();
}

void LocationCharacterController::OnActivate() {
    AbstractDragItem::OnActivate();
    Listen(_advertismentController->OnShowed, [this](const std::string&, AdType adType, const std::string&) {
        // The flag stays set until the next ForcedMove. If it is set when he walks up to a forced
        // target, the target is not started.
        _adStarted |= adType != AdType::Banner;
    });
}

void LocationCharacterController::OnFirstFrame() {
    Start(TakePlace());
}

Routine LocationCharacterController::TakePlace() {
    co_await EndOfFrame();
    if (ILocationCharacterTarget* justPlayed = _locationManager->SpawnTopPriorityEvent()) {
        StandBeside(*justPlayed);
        ChangeBehavior(HoldWithLimit);
        co_return;
    }
    // Without targets he stays where the scene put him, and still gets a behaviour below.
    if (const auto targets = GetMoveTargets(true); !targets.empty())
        StandBeside(*Rng().Pick(targets));
    // Hold does nothing by itself, so he waits there until another call moves him, while Idle soon
    // looks for a target.
    ChangeBehavior(_locationManager->NeedProletka() ? Hold : Idle);
}

void LocationCharacterController::StandBeside(ILocationCharacterTarget& target) {
    // He is always put on the left: a target at 10 with an offset of 4 places him at 6.
    TransformExtensions::SetX(GetTransform(), target.MoveTarget().Position().x - target.Offset());
    _targets.current = &target;
}

void LocationCharacterController::FrameUpdate() {
    // None has no entry in the map, and at() would throw.
    if (_currentBehavior != None)
        _behaviors.at(_currentBehavior)->Update();
    AbstractDragItem::FrameUpdate();
}

void LocationCharacterController::AfterFrameUpdate() {
    AbstractDragItem::AfterFrameUpdate();
    // The block lasts for one frame, so the next drag can end normally.
    _frameBlock = false;
}

void LocationCharacterController::ChangeBehavior(LocationCharacterBehaviorID newBehavior,
                                                 ILocationCharacterTarget* target) {
    // Asking for the current behaviour changes nothing: its timer runs on and Enter isn't
    // repeated.
    if (newBehavior == _currentBehavior || (newBehavior == Happy && !AcceptsHappy(target)))
        return;
    if (_currentBehavior != None)
        _behaviors.at(_currentBehavior)->Exit();
    // Set between Exit and Enter, because Enter may call ChangeBehavior itself, as Move does when
    // it finds no target. That inner call must then leave the new behaviour and not the old one
    // again.
    _currentBehavior = newBehavior;
    if (newBehavior != None)
        _behaviors.at(newBehavior)->Enter();
}

bool LocationCharacterController::AcceptsHappy(const ILocationCharacterTarget* target) const {
    const bool stands =
        _currentBehavior == Idle || _currentBehavior == Hold || _currentBehavior == HoldWithLimit;
    // He rejoices only while standing, and not over one target while he is busy with another.
    return stands && (!CurrentTarget() || CurrentTarget() == target);
}

void LocationCharacterController::ForcedMove(ILocationCharacterTarget& target) {
    // Only an ad shown after this request may keep the target from starting.
    _adStarted = false;
    if (!GetObject().IsActive()) {
        // A hidden hero can't walk there, so the target starts at once.
        target.LaunchEvent(LocationEventLauchType::DoubleClick);
    } else if (_targets.forced.Get() == &target) {
        // A second request for the same target doesn't wait for him to arrive. The flag tells the
        // Enter of Move that the launch is done.
        _targets.forcedEventLaunched = true;
        target.LaunchEvent(LocationEventLauchType::DoubleClick);
    } else {
        // Nothing moves yet: Idle sees the forced target in its next Update and changes to Move.
        _targets.Force(&target);
    }
}

void LocationCharacterController::ForcedMoveInstant(ILocationCharacterTarget& target) {
    _targets.current = &target;
    // MoveInstant reads the forced target in its Enter, which is over when ChangeBehavior returns.
    // Clearing it afterwards leaves him standing there with nothing launched.
    _targets.Force(&target);
    ChangeBehavior(MoveInstant);
    _targets.Force(nullptr);
}

Tween LocationCharacterController::SetAlpha(float value, float time) {
    return _fade->SetAlpha(value, time);
}

void LocationCharacterController::SetActive(bool active) {
    GetObject().SetActive(active);
}

bool LocationCharacterController::InCamera() const {
    return IsInView(*_mainCamera, GetTransform().Position());
}

std::vector<ILocationCharacterTarget*>
LocationCharacterController::GetMoveTargets(bool ignoreInCamera) const {
    return _locationManager->GetMoveTargets(ignoreInCamera);
}

bool LocationCharacterController::IsScrollMovedToCharacter() const {
    return _locationManager->ScrollableArea().IsScrollMovedToCharacter();
}

void LocationCharacterController::TurnTowards(float worldX) {
    const float facing = worldX < GetTransform().Position().x ? -1.0f : 1.0f;
    // The turn starts only when the side changes, so a call in every frame of a walk doesn't begin
    // it anew.
    if (std::exchange(_facing, facing) != facing)
        _turn.Start(ScaleTo(*_figure, {facing, 1}, TurnSeconds));
}

void LocationCharacterController::PlaySound(std::string_view key) const {
    _soundManager->PlaySfx(key);
}

void LocationCharacterController::StartDrag() {
    // A fall still under way would pull him from the finger, and its landing would switch him to
    // Idle in mid-drag.
    _fall.Kill();
    _landing.Stop();
    ChangeBehavior(HoldDrag);
    _startDragPos = GetTransform().Position();
}

void LocationCharacterController::OnDrag() {
    const Vec2 moved = Vec2(GetTransform().Position()) - _startDragPos;
    if (_currentBehavior == HoldDrag && glm::dot(moved, moved) > StartDragSqrDistance) {
        // A real carry makes him forget where he was going, while a mere press leaves his targets
        // as they were.
        _targets = {};
        ChangeBehavior(Drag);
    }
    if (_locationManager->ScrollableArea().IsActive())
        PushStreet();
}

void LocationCharacterController::PushStreet() {
    const Rect view = _mainCamera->View();
    const float x = GetTransform().Position().x;
    // Zero between the two borders, otherwise the signed depth into one: in a view from 0 to 20 it
    // is 3 at 18 and -3 at 2.
    const float intoBorder = x - std::clamp(x, view.min.x + ScrollBorder, view.max.x - ScrollBorder);
    if (intoBorder == 0)
        return;
    PagedScrollableArea& street = _locationManager->ScrollableArea().ScrollableArea();
    // The street's visible length follows the window, so the speed is converted afresh.
    _scrollMaxValue = ScrollMaxSpeed / street.Range();
    // A depth of 3 gives 0.6 of full speed. With a range of 40, full speed is a value of 0.5 a
    // second, so the street moves by 0.3.
    street.SetValue(street.Value() + intoBorder / ScrollBorder * _scrollMaxValue * Time().Delta());
    // The street slides under him, while he stays with the finger.
    TransformExtensions::SetX(GetTransform(), x);
}

void LocationCharacterController::EndDrag() {
    if (_frameBlock)
        return;
    LaunchTargetUnderneath();
    Fall();
}

void LocationCharacterController::LaunchTargetUnderneath() {
    // Only the first collider that belongs to a target counts, in the order that the cast returns
    // them.
    for (const Collider* hit : _physics->SphereCast(_raycastPoint->Position(), DropRadius))
        if (auto* target = hit->GetObject().Get<ILocationCharacterTarget>()) {
            // Set before the launch, so an EndDrag that comes during it or later in the frame
            // returns at once. The Fall of this drag still follows.
            _frameBlock = true;
            target->LaunchEvent(LocationEventLauchType::DragCharacter);
            return;
        }
}

void LocationCharacterController::Fall() {
    const float seconds = Distance(GetTransform().LocalPosition().y, _standHeight) / FallSpeed;
    // Remembered now, as the behaviour may be another by the time he lands. A press that never
    // became a carry ends without the sound.
    const bool wasCarried = _currentBehavior == Drag;
    const auto land = [this, wasCarried] {
        if (wasCarried)
            PlaySound("s_heroLand");
        ChangeBehavior(Idle);
    };
    // His depth is reset only at the end, so he stays in front of the street all the way down.
    _fall = MoveLocalYTo(GetTransform(), _standHeight, seconds).Ease(Ease::OutCubic).OnComplete([this] {
        GetTransform().SetLocalZ(0);
    });
    // From a height of 8 he falls for 0.8 seconds and stops dangling after 0.4. From 3 the fall
    // takes 0.3, less than the lead, so he stops at once.
    if (seconds > LandingSeconds)
        _landing = After(seconds - LandingSeconds, land);
    else
        land();
}

} // namespace wisp
