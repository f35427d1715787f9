#pragma once

#include "engine/time/Tween.h"

namespace wisp {

/// Keeps at most one tween running.
class SingleTween {
public:
    /// Kills the one before, which does not complete.
    Tween Start(Tween tween) {
        _tween.Kill();
        return _tween = std::move(tween);
    }

private:
    Tween _tween;
};

} // namespace wisp
