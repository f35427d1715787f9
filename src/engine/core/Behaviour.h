#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/time/Routine.h"
#include "engine/time/Track.h"
#include "engine/time/Tween.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wisp {

class Clock;
class Container;
class Fields;
class Object;
class Random;
class Transform;
class World;

/// Extra values for a template that is being created; each goes to the fields of its exact type.
using Arguments = std::vector<std::any>;

/// What components and services have in common: fields, the world, and things that happen over time.
/// Routines, delayed calls and tweens belong to the behaviour that started them and end with it, so their
/// lambdas may freely capture its `this`.
class Behaviour : public Owner {
public:
    /// Names the fields that are authored or injected. An override calls its base class's first.
    virtual void Describe(Fields&) {}

    /// The container that made it: the app's or the scene's.
    Container& Services() const { return *_container; }
    World& GetWorld() const;
    Clock& Time() const;
    Random& Rng() const;

    /// Creates the template at this resource path (no extension), by default at the top of the scene, or
    /// among the objects that outlive scenes if this behaviour does. Throws a ContentError.
    Object& Instantiate(std::string_view path, Object* parent = nullptr,
                        const Arguments& arguments = {}) const;

    /// Runs the routine up to its first wait at once. A component's routines stop when its object becomes
    /// inactive, and do not start while it is.
    Task Start(Routine routine);
    void StopRoutines() { _routines.reset(); }

    Task After(float seconds, std::function<void()> call);
    Task AfterUnscaled(float seconds, std::function<void()> call);
    Task Every(float firstSeconds, float seconds, std::function<void()> call);
    void CancelDelayedCalls() { _delayedCalls.reset(); }

    /// Tweens a float, Vec2, Vec3 or Color of `target`, with which the tween also ends.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    Tween TweenValue(const Owner& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
        auto track = std::make_unique<ValueTrack<T, Getter, Setter>>(std::move(get), std::move(set), to);
        return StartTween(target, std::move(track), seconds);
    }
    /// Calls `set` with values from `from` to `to`.
    Tween TweenValue(float from, float to, float seconds, std::function<void(float)> set);
    Sequence NewSequence();
    /// Kills the tweens that this behaviour started or is the target of.
    void KillTweens();

    Tween MoveTo(Transform& target, Vec3 position, float seconds);
    Tween MoveXTo(Transform& target, float x, float seconds);
    Tween MoveYTo(Transform& target, float y, float seconds);
    Tween MoveLocalTo(Transform& target, Vec3 position, float seconds);
    Tween MoveLocalXTo(Transform& target, float x, float seconds);
    Tween MoveLocalYTo(Transform& target, float y, float seconds);
    /// On a curve from where it is through the waypoints.
    Tween MoveAlong(Transform& target, std::vector<Vec3> waypoints, float seconds);
    Tween MoveLocalAlong(Transform& target, std::vector<Vec3> waypoints, float seconds);
    Tween ScaleTo(Transform& target, Vec2 scale, float seconds);
    Tween ScaleTo(Transform& target, float scale, float seconds);
    /// To an angle by the shortest way.
    Tween RotateTo(Transform& target, float degrees, float seconds);
    Tween RotateLocalTo(Transform& target, float degrees, float seconds);
    /// By an angle, which may be several turns.
    Tween RotateBy(Transform& target, float degrees, float seconds);

protected:
    /// Its fields are set, and so are those of every service that it can reach. Runs even while inactive.
    virtual void OnInjected() {}

    /// Ends everything that this behaviour owns, and every handle to it.
    void Retire();

private:
    friend class Container;
    friend class Object;

    virtual bool CanRunRoutines() const { return true; }
    Task StartDelayed(Routine routine);
    Tween StartTween(const Owner& target, std::unique_ptr<Track> track, float seconds);

    Container* _container = nullptr;
    bool _injected = false;
    std::optional<Owner> _routines;
    std::optional<Owner> _delayedCalls;
};

} // namespace wisp
