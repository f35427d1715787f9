#pragma once

#include "engine/time/Tween.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace wisp {

class Clock;
class Lifetime;

/// Something for a routine to `co_await`; see the functions below.
class Wait {
public:
    enum class Kind { None, Scaled, Unscaled, EndOfFrame, Condition };

    explicit Wait(Kind kind = Kind::None, double seconds = 0) : _kind(kind), _time(seconds) {}
    explicit Wait(std::function<bool()> condition)
        : _kind(Kind::Condition), _condition(std::move(condition)) {}

    void Begin(const Clock& clock);
    bool IsOver(const Clock& clock, bool endOfFrame) const;

private:
    Kind _kind;
    /// How long to wait and, once begun, until when.
    double _time = 0;
    int64_t _frame = 0;
    std::function<bool()> _condition;
};

/// In game time. Like every timed wait, it lasts at least until the next frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
Wait NextFrame();
/// Until after this frame's late updates.
Wait EndOfFrame();
/// Asked at once, and then twice a frame. GCC 12 mishandles a lambda written inside a `co_await` that
/// captures anything with a destructor by value: capture by reference.
Wait Until(std::function<bool()> condition);

/// A timed sequence of steps, written as a coroutine and run by `Behaviour::Start`. It can `co_await` a Wait,
/// another Routine, or a Tween, which it waits for until that has completed or been killed.
/// Parameters are taken by value: a routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(const Wait& next);
        std::suspend_always await_transform(const Tween& tween);
        std::suspend_always await_transform(Routine&& routine);

        Wait wait;
        std::unique_ptr<Routine> inner;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine();

    /// Runs on as far as the waits allow, and only while `life` lasts. True once it has returned.
    bool Run(const Lifetime& life, const Clock& clock, bool endOfFrame);

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct TaskState;

/// A handle to a running routine or a delayed call. Dropping it stops nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<TaskState> state) : _state(std::move(state)) {}

    void Stop() const;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<TaskState> _state;
};

} // namespace wisp
