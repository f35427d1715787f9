#pragma once

#include "engine/core/Behaviour.h"

namespace wisp {

/// Tweens a value of `target` linearly and then calls back. With no time to do it in, it sets the value at
/// once, gives an empty tween and does not call back. `target.KillTweens()` stops the tween.
template <class Getter, class Setter, class T>
Tween SetOrTween(Behaviour& target, Getter get, Setter set, T to, float seconds,
                 const Callback<>& onComplete) {
    if (seconds <= 0) {
        set(to);
        return {};
    }
    return target.TweenValue(target, get, set, to, seconds).Ease(Ease::Linear).OnComplete(onComplete);
}

} // namespace wisp
