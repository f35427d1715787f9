/*
 * Sets up and controls tweens through handles that share one state. Setters write to the state and
 * return a handle to it, so calls chain; on an empty handle they do nothing. A sequence is a tween
 * whose state has children, each at a place on its timeline. Adding one can stretch the sequence's
 * duration, from which Append takes the next place.
 */
#include "engine/time/Tween.h"

#include "engine/time/TweenState.h"

#include <algorithm>
#include <stdexcept>

namespace wisp {
namespace {

using State = std::shared_ptr<TweenState>;

template <class T>
Tween Set(const State& state, T TweenState::*field, T value) {
    if (state)
        (*state).*field = value;
    return Tween(state);
}

Tween Add(const State& state, TweenState::Callbacks TweenState::*list, std::function<void()> callback) {
    // A tween that is over takes no more callbacks, so it doesn't hold on to what they captured.
    if (state && state->IsActive() && callback)
        ((*state).*list).push_back(std::move(callback));
    return Tween(state);
}

void AddChild(TweenState& sequence, double at, const State& child) {
    // A speed becomes a length only when the tween starts, and an endless one has no end to place
    // others after.
    if (child->speedBased || child->loops == Tween::Forever)
        throw std::logic_error("A tween in a sequence needs a length that is known beforehand");
    // A sequence plays its children without Advance, which applies the delay, so the delay goes
    // into the place. Added at 1 with a delay of 0.5 and three loops of 2 seconds, a child runs
    // from 1.5 to 7.5.
    at += child->delay;
    child->nested = true;
    // Goes after those with the same time, so that they play in the order in which they were
    // added.
    const auto place = std::ranges::upper_bound(sequence.children, at, {}, &TweenState::Child::at);
    sequence.children.insert(place, {at, child});
    sequence.duration = std::max(sequence.duration, at + child->Length());
}

} // namespace

Tween Tween::Ease(wisp::Ease ease) const {
    return Set(_state, &TweenState::ease, ease);
}

Tween Tween::Delay(float seconds) const {
    return Set<double>(_state, &TweenState::delay, std::max(seconds, 0.0f));
}

Tween Tween::Loops(int count, LoopType type) const {
    Set(_state, &TweenState::loopType, type);
    // A negative count is endless, and 0 plays once.
    return Set(_state, &TweenState::loops, count < 0 ? Forever : std::max(count, 1));
}

Tween Tween::SpeedBased() const {
    return Set(_state, &TweenState::speedBased, true);
}

Tween Tween::Relative() const {
    return Set(_state, &TweenState::relative, true);
}

Tween Tween::Unscaled() const {
    return Set(_state, &TweenState::unscaled, true);
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return Add(_state, &TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Add(_state, &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnLoop(std::function<void()> callback) const {
    return Add(_state, &TweenState::onLoop, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Add(_state, &TweenState::onComplete, std::move(callback));
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return Add(_state, &TweenState::onKill, std::move(callback));
}

void Tween::Kill() const {
    // A copy, as a callback may assign to this handle.
    if (const State state = _state)
        state->Kill();
}

void Tween::Complete() const {
    if (!IsActive() || _state->loops == Forever)
        return Kill();
    constexpr double Ages = 1e9;
    // Far past the end, so that one step plays the remaining loops with their callbacks. The copy
    // keeps the state alive if a callback assigns to this handle.
    State(_state)->Advance(Ages);
}

void Tween::Pause() const {
    Set(_state, &TweenState::paused, true);
}

void Tween::Resume() const {
    Set(_state, &TweenState::paused, false);
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state->paused;
}

Sequence Sequence::Append(const Tween& tween) const {
    // After appended tweens of 1 and 2 seconds the next starts at 3, and a Join after it starts
    // there too.
    if (IsActive())
        _state->lastAppendedAt = _state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (IsActive() && tween)
        AddChild(*_state, _state->lastAppendedAt, tween._state);
    return *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (IsActive() && tween)
        AddChild(*_state, at, tween._state);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (IsActive()) {
        // A Join after this starts with the interval, not after it.
        _state->lastAppendedAt = _state->duration;
        _state->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Append(Moment(std::move(callback)));
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    return Insert(at, Moment(std::move(callback)));
}

Tween Sequence::Moment(std::function<void()> callback) const {
    if (!IsActive())
        return {};
    const auto moment = std::make_shared<TweenState>();
    // Takes the sequence's owner, as callbacks are raised only while the owner lives.
    moment->owner = moment->target = _state->owner;
    return Tween(moment).OnComplete(std::move(callback));
}

} // namespace wisp
