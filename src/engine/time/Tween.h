#pragma once

#include "engine/time/Ease.h"

#include <functional>
#include <memory>

namespace wisp {

struct TweenState;

WISP_ENUM(LoopType, Restart, Yoyo, Incremental);

/// A handle to a change over time, made by a Behaviour. It runs by itself from the next tween phase on, and
/// reads its start value once its delay has passed. Every operation is safe on a tween that is empty or
/// over, and from the tween's own callbacks. The callbacks end with the behaviour that made the tween.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// OutQuad unless set; a sequence's is Linear.
    Tween Ease(wisp::Ease ease) const;
    Tween Delay(float seconds) const;
    /// How often it plays in all; a yoyo there and back is two.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// The time it was given is a speed, in units per second. Not inside a sequence.
    Tween SpeedBased() const;
    /// The end value it was given is added to the start value.
    Tween Relative() const;
    /// Ignores the time scale.
    Tween Unscaled() const;

    // Each of these adds to the callbacks given before.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    /// At the end of every loop, the last included.
    Tween OnLoop(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// When it has been killed, and also after it has completed.
    Tween OnKill(std::function<void()> callback) const;

    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes. An endless tween is killed.
    void Complete() const;
    void Pause() const;
    void Resume() const;

    /// Neither completed nor killed yet.
    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> _state;
};

/// Tweens and calls on one timeline. A tween is set up before it is added, and then belongs to the sequence.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    /// Alongside what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float at, std::function<void()> callback) const;

private:
    /// A tween of no length that only calls back.
    Tween Moment(std::function<void()> callback) const;
};

} // namespace wisp
