#pragma once

#include "engine/base/Owner.h"
#include "engine/time/Track.h"
#include "engine/time/Tween.h"

#include <vector>

namespace wisp {

/// What a Tween is a handle to: a track to play or, for a sequence, a timeline of children.
struct TweenState {
    struct Child {
        double at;
        std::shared_ptr<TweenState> tween;
    };
    using Callbacks = std::vector<std::function<void()>>;

    bool IsActive() const { return !over && owner.IsAlive() && target.IsAlive(); }
    /// All loops together, without the delay.
    double Length() const;
    void Advance(double seconds);
    void Kill();
    /// Lets go of everything held, since callbacks often hold their own tween.
    void Release();

    Lifetime owner;
    Lifetime target;
    std::unique_ptr<Track> track;
    /// In order of their start.
    std::vector<Child> children;
    double lastAppendedAt = 0;

    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;
    bool over = false;
    Callbacks onStart, onUpdate, onLoop, onComplete, onKill;

private:
    void PlayTo(double time);
    void RewindTo(double time);
    int LoopAt(double time) const;
    void Show(double timeInLoop, bool forwards);
    void ShowChildren(double position, bool forwards);
    void Raise(const Callbacks& callbacks) const;

    double _elapsed = 0;
    double _position = 0;
    int _loop = 0;
    bool _started = false;
    bool _atEnd = false;
};

} // namespace wisp
