/*
 * Gives behaviours their access to the world and their timed work. Routines and delayed calls go
 * to the world's scheduler, each kind under an Owner of its own that is created on demand, so that
 * either can be ended alone. Tweens go to the tweener with two owners, the behaviour and the
 * target. The transform tweens differ only in the getter and setter that the templates above bind
 * into a track.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Container.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweener.h"

namespace wisp {
namespace {

// The parameters are taken by value because a coroutine keeps them in its frame; references could
// dangle once the caller has returned.
Routine CallAfter(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

// Runs until its owner ends. With a first wait of 1 and an interval of 5, the calls come after
// about 1, 6 and 11 seconds.
Routine CallEvery(float firstSeconds, float seconds, std::function<void()> call) {
    for (float wait = firstSeconds;; wait = seconds) {
        co_await Seconds(wait);
        call();
    }
}

/// Tweens a property of a transform.
template <auto Get, auto Set, class T>
Tween TweenProperty(Behaviour& owner, Transform& target, T to, float seconds) {
    // The lambdas hold the target by reference, so the target must also be passed to TweenValue,
    // which ends the tween with it.
    const auto get = [&target] { return (target.*Get)(); };
    const auto set = [&target](T value) { (target.*Set)(value); };
    return owner.TweenValue(target, get, set, to, seconds);
}

template <auto Get, auto Set>
Tween TweenAxis(Behaviour& owner, Transform& target, int axis, float to, float seconds) {
    const auto get = [&target, axis] { return Vec3((target.*Get)())[axis]; };
    const auto set = [&target, axis](float value) {
        // The whole position is read again for each value and one axis replaced, so separate
        // tweens of x and y can run together without undoing each other.
        Vec3 position = (target.*Get)();
        position[axis] = value;
        (target.*Set)(position);
    };
    return owner.TweenValue(target, get, set, to, seconds);
}

template <auto Get, auto Set>
Tween TweenAngle(Behaviour& owner, Transform& target, float to, float seconds) {
    // The start is restated as the equal angle nearest to the end. Going from 350 to 10,
    // DeltaAngle gives 20, so the tween runs from -10 to 10 and not back through 180.
    const auto nearestStart = [&target, to] { return to - DeltaAngle((target.*Get)(), to); };
    const auto set = [&target](float value) { (target.*Set)(value); };
    return owner.TweenValue(target, nearestStart, set, to, seconds);
}

// Only builds the track. The caller has to start it with the same target, whose reference the
// lambdas keep.
template <auto Get, auto Set>
std::unique_ptr<Track> PathOf(Transform& target, std::vector<Vec3> waypoints) {
    return std::make_unique<PathTrack>([&target] { return (target.*Get)(); },
                                       [&target](Vec3 value) { (target.*Set)(value); }, std::move(waypoints));
}

} // namespace

// Needs the container that Inject sets. The pointer is still null in a constructor, so neither
// this nor anything built on it can be used there.
World& Behaviour::GetWorld() const {
    return _container->GetWorld();
}

Clock& Behaviour::Time() const {
    return GetWorld().Time();
}

Random& Behaviour::Rng() const {
    return GetWorld().Rng();
}

Object& Behaviour::Instantiate(std::string_view path, Object* parent, const Arguments& arguments) const {
    return _container->Instantiate(path, parent, arguments);
}

Task Behaviour::Start(Routine routine) {
    // The routine is dropped without running a step, and the caller gets an empty task.
    if (!CanRunRoutines())
        return {};
    // StopRoutines destroys this owner, which ends the routines under it; the next Start creates a
    // new one.
    return GetWorld().Routines().Start(_routines ? *_routines : _routines.emplace(), std::move(routine));
}

// Delayed calls skip the CanRunRoutines check and have a separate owner. They can therefore be
// started on an inactive object, and StopRoutines does not touch them.
Task Behaviour::StartDelayed(Routine routine) {
    const Owner& owner = _delayedCalls ? *_delayedCalls : _delayedCalls.emplace();
    return GetWorld().Routines().Start(owner, std::move(routine));
}

Task Behaviour::After(float seconds, std::function<void()> call) {
    return StartDelayed(CallAfter(Seconds(seconds), std::move(call)));
}

Task Behaviour::AfterUnscaled(float seconds, std::function<void()> call) {
    return StartDelayed(CallAfter(UnscaledSeconds(seconds), std::move(call)));
}

Task Behaviour::Every(float firstSeconds, float seconds, std::function<void()> call) {
    return StartDelayed(CallEvery(firstSeconds, seconds, std::move(call)));
}

// Routines and delayed calls hang on their own owners, which EndLife does not reach, so they are
// ended explicitly. EndLife then ends what is tied to the behaviour itself.
void Behaviour::Retire() {
    StopRoutines();
    CancelDelayedCalls();
    EndLife();
}

Tween Behaviour::StartTween(const Owner& target, std::unique_ptr<Track> track, float seconds) {
    return GetWorld().Tweens().Start(*this, target, std::move(track), seconds);
}

// There is no object to watch here, so the behaviour is its own target. The getter returns the
// fixed start value.
Tween Behaviour::TweenValue(float from, float to, float seconds, std::function<void(float)> set) {
    const auto get = [from] { return from; };
    return TweenValue(*this, get, std::move(set), to, seconds);
}

Sequence Behaviour::NewSequence() {
    return GetWorld().Tweens().StartSequence(*this);
}

void Behaviour::KillTweens() {
    GetWorld().Tweens().Kill(*this);
}

Tween Behaviour::MoveTo(Transform& target, Vec3 position, float seconds) {
    return TweenProperty<&Transform::Position, &Transform::SetPosition>(*this, target, position, seconds);
}

Tween Behaviour::MoveXTo(Transform& target, float x, float seconds) {
    return TweenAxis<&Transform::Position, &Transform::SetPosition>(*this, target, 0, x, seconds);
}

Tween Behaviour::MoveYTo(Transform& target, float y, float seconds) {
    return TweenAxis<&Transform::Position, &Transform::SetPosition>(*this, target, 1, y, seconds);
}

Tween Behaviour::MoveLocalTo(Transform& target, Vec3 position, float seconds) {
    return TweenProperty<&Transform::LocalPosition, &Transform::SetLocalPosition>(*this, target, position,
                                                                                  seconds);
}

Tween Behaviour::MoveLocalXTo(Transform& target, float x, float seconds) {
    return TweenAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(*this, target, 0, x, seconds);
}

Tween Behaviour::MoveLocalYTo(Transform& target, float y, float seconds) {
    return TweenAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(*this, target, 1, y, seconds);
}

Tween Behaviour::MoveAlong(Transform& target, std::vector<Vec3> waypoints, float seconds) {
    auto path = PathOf<&Transform::Position, &Transform::SetPosition>(target, std::move(waypoints));
    return StartTween(target, std::move(path), seconds);
}

Tween Behaviour::MoveLocalAlong(Transform& target, std::vector<Vec3> waypoints, float seconds) {
    auto path = PathOf<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, std::move(waypoints));
    return StartTween(target, std::move(path), seconds);
}

Tween Behaviour::ScaleTo(Transform& target, Vec2 scale, float seconds) {
    const auto get = [&target] { return target.LocalScale(); };
    const auto set = [&target](Vec2 value) { target.SetLocalScale(value); };
    return TweenValue(target, get, set, scale, seconds);
}

Tween Behaviour::ScaleTo(Transform& target, float scale, float seconds) {
    return ScaleTo(target, Vec2(scale), seconds);
}

// Goes through TweenAngle, so a turn is never more than 180 degrees; RotateBy is the one for
// longer turns.
Tween Behaviour::RotateTo(Transform& target, float degrees, float seconds) {
    return TweenAngle<&Transform::Rotation, &Transform::SetRotation>(*this, target, degrees, seconds);
}

Tween Behaviour::RotateLocalTo(Transform& target, float degrees, float seconds) {
    return TweenAngle<&Transform::LocalRotation, &Transform::SetLocalRotation>(*this, target, degrees,
                                                                               seconds);
}

// The angle is passed on as an offset, marked by Relative, and is not reduced by DeltaAngle. A
// value of 720 therefore stays two full turns.
Tween Behaviour::RotateBy(Transform& target, float degrees, float seconds) {
    return TweenProperty<&Transform::LocalRotation, &Transform::SetLocalRotation>(*this, target, degrees,
                                                                                  seconds)
        .Relative();
}

} // namespace wisp
