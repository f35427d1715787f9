/*
 * Plays tweens and sequences. Advance adds up the time and, once the delay has passed, PlayTo
 * starts the tween, plays the loops gone by and raises the callbacks. Show turns time into
 * progress for the track or the children. A sequence drives its children with PlayTo forwards and
 * RewindTo backwards.
 */
#include "engine/time/TweenState.h"

#include "engine/time/Clock.h"

#include <algorithm>
#include <limits>

namespace wisp {

double TweenState::Length() const {
    return loops == Tween::Forever ? std::numeric_limits<double>::infinity() : duration * loops;
}

void TweenState::Advance(double seconds) {
    _elapsed += seconds;
    if (_elapsed + Clock::Slack >= delay)
        PlayTo(std::max(_elapsed - delay, 0.0));
}

void TweenState::Kill() {
    if (!IsActive())
        return;
    // Set first, so that a Kill from a callback returns at once.
    over = true;
    Raise(onKill);
}

void TweenState::Release() {
    over = true;
    for (const Child& child : children)
        child.tween->Release();
    children.clear();
    track.reset();
    // Callbacks may hold handles to this very tween; clearing them breaks the cycle.
    for (Callbacks* callbacks : {&onStart, &onUpdate, &onLoop, &onComplete, &onKill})
        callbacks->clear();
}

// Any callback may kill the tween, so each step asks again whether it is still active.
void TweenState::PlayTo(double time) {
    if (!_started && IsActive()) {
        _started = true;
        // Comes before Begin, so that the callback can still change the start value.
        Raise(onStart);
        if (track && IsActive()) {
            const float distance = track->Begin(relative);
            if (speedBased)
                duration = duration > 0 ? distance / duration : 0;
        }
    }
    const bool ends = time + Clock::Slack >= Length();
    // Each loop gone by is shown to its end: with loops of 1 second, a step from 0 to 2.5 ends two
    // and then shows 0.5 of the third.
    for (const int last = ends ? loops - 1 : LoopAt(time); _loop < last && IsActive();) {
        Show(duration, true);
        if (IsActive())
            Raise(onLoop);
        ++_loop;
        // Takes the children back to their start so that they can play again; a yoyo plays them
        // backwards instead.
        if (loopType != LoopType::Yoyo)
            ShowChildren(0, false);
    }
    Show(ends ? duration : time - _loop * duration, true);
    if (IsActive())
        Raise(onUpdate);
    if (ends && IsActive())
        Raise(onLoop);
    if (!ends || !IsActive())
        return;

    _atEnd = true;
    // A child may be played again by its sequence's next loop.
    over = !nested;
    Raise(onComplete);
    if (!nested)
        Raise(onKill);
}

void TweenState::RewindTo(double time) {
    _atEnd = false;
    _loop = LoopAt(time);
    Show(time - _loop * duration, false);
}

int TweenState::LoopAt(double time) const {
    const int loop = duration > 0 ? static_cast<int>((time + Clock::Slack) / duration) : 0;
    // The very end belongs to the last loop: 3 seconds into three loops of 1 second is loop 2, not
    // 3.
    return loops == Tween::Forever ? loop : std::min(loop, loops - 1);
}

void TweenState::Show(double timeInLoop, bool forwards) {
    if (!IsActive())
        return;
    const bool reversed = loopType == LoopType::Yoyo && _loop % 2 == 1;
    const float t = duration > 0 ? static_cast<float>(timeInLoop / duration) : forwards ? 1 : 0;
    const float progress = Eased(ease, reversed ? 1 - t : t);
    if (track)
        track->Apply(loopType == LoopType::Incremental ? progress + static_cast<float>(_loop) : progress);
    else
        ShowChildren(progress * duration, forwards != reversed);
}

void TweenState::ShowChildren(double position, bool forwards) {
    const double from = std::exchange(_position, position);
    for (size_t i = 0; i < children.size() && IsActive(); ++i) {
        // Backwards the order is reversed, so that the earliest child has the last word on a
        // shared value. The copy keeps the child alive if a callback clears the list.
        const Child child = children[forwards ? i : children.size() - 1 - i];
        TweenState& tween = *child.tween;
        const double time = std::clamp(position - child.at, 0.0, tween.Length());
        // Going back, a child is rewound only if it had been reached and the position isn't still
        // past its end. One at 2 that lasts 3 goes to its time 2 when the position falls from 6 to
        // 4.
        if (forwards && !tween._atEnd && position + Clock::Slack >= child.at)
            tween.PlayTo(time);
        else if (!forwards && tween._started && from + Clock::Slack >= child.at &&
                 position <= child.at + tween.Length())
            tween.RewindTo(time);
    }
}

void TweenState::Raise(const Callbacks& callbacks) const {
    // Loops over a copy, as a callback may add to the list or clear it.
    for (const auto& callback : Callbacks(callbacks))
        if (owner.IsAlive())
            callback();
}

} // namespace wisp
