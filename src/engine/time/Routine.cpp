/*
 * Drives coroutines by polling. A `co_await` stores a wait or an inner routine in the promise and
 * suspends; Run asks that on each call and resumes the coroutine once it is over. Begin has to
 * follow each resume, as it turns a wait's length into a deadline.
 */
#include "engine/time/Routine.h"

#include "engine/base/Owner.h"
#include "engine/time/Clock.h"

namespace wisp {

void Wait::Begin(const Clock& clock) {
    _frame = clock.Frame();
    _time += (_kind == Kind::Unscaled ? clock.UnscaledNow() : clock.Now()) - Clock::Slack;
}

bool Wait::IsOver(const Clock& clock, bool endOfFrame) const {
    switch (_kind) {
    case Kind::None:
        return true;
    case Kind::Scaled:
        // The frame test holds even a wait of no length until a later frame.
        return clock.Frame() > _frame && clock.Now() >= _time;
    case Kind::Unscaled:
        return clock.Frame() > _frame && clock.UnscaledNow() >= _time;
    case Kind::EndOfFrame:
        return endOfFrame;
    case Kind::Condition:
        return _condition();
    }
    return true;
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Scaled, seconds);
}

Wait UnscaledSeconds(float seconds) {
    return Wait(Wait::Kind::Unscaled, seconds);
}

Wait NextFrame() {
    return UnscaledSeconds(0);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

std::suspend_always Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Tween& tween) {
    // The condition keeps its own handle to the tween, so the caller's may go.
    return await_transform(Until([tween] { return !tween.IsActive(); }));
}

std::suspend_always Routine::promise_type::await_transform(Routine&& routine) {
    inner = std::make_unique<Routine>(std::move(routine));
    // An empty wait replaces the last one; Run asks the inner routine instead.
    return await_transform(Wait());
}

Routine::~Routine() {
    if (_frame)
        _frame.destroy();
}

bool Routine::Run(const Lifetime& life, const Clock& clock, bool endOfFrame) {
    promise_type& promise = _frame.promise();
    while (!_frame.done()) {
        if (!life.IsAlive())
            return false;
        if (promise.inner ? !promise.inner->Run(life, clock, endOfFrame)
                          : !promise.wait.IsOver(clock, endOfFrame))
            return false;
        // The condition or the inner routine may have ended the life.
        if (!life.IsAlive())
            return false;
        // Frees the finished inner routine before the resume, which may store another.
        promise.inner.reset();
        _frame.resume();
        promise.wait.Begin(clock);
        // A wait for the end of the frame that begins there is for the next one.
        endOfFrame = false;
    }
    return true;
}

} // namespace wisp
