#pragma once

#include "engine/base/Owner.h"
#include "engine/time/Track.h"
#include "engine/time/Tween.h"

#include <vector>

namespace wisp {

class Clock;

/// Plays all tweens, in the order in which they were made.
class Tweener {
public:
    ~Tweener();

    /// The tween ends, silently, with its owner or its target.
    Tween Start(const Owner& owner, const Owner& target, std::unique_ptr<Track> track, float seconds);
    Sequence StartSequence(const Owner& owner);
    /// Kills the tweens of which this is the owner or the target, but none inside a sequence.
    void Kill(const Owner& ownerOrTarget);

    void Update(const Clock& clock);

private:
    TweenState& Add(const Owner& owner, const Owner& target);

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace wisp
