/*
 * Keeps the tween states in a list and steps them in order. Start and StartSequence append a state
 * through Add and return a handle to that last entry. Update first advances the active ones, then
 * sweeps the list. A nested tween is skipped by Kill and Update and leaves the list at the next
 * sweep.
 */
#include "engine/time/Tweener.h"

#include "engine/time/Clock.h"
#include "engine/time/TweenState.h"

#include <algorithm>

namespace wisp {

Tweener::~Tweener() {
    for (const auto& tween : _tweens)
        tween->Release();
}

Tween Tweener::Start(const Owner& owner, const Owner& target, std::unique_ptr<Track> track, float seconds) {
    TweenState& tween = Add(owner, target);
    tween.track = std::move(track);
    tween.duration = std::max(seconds, 0.0f);
    return Tween(_tweens.back());
}

Sequence Tweener::StartSequence(const Owner& owner) {
    // The sequence is its own target, so it lives as long as its owner. The default OutQuad would
    // bend the time of the whole timeline.
    Add(owner, owner).ease = Ease::Linear;
    return Sequence(_tweens.back());
}

TweenState& Tweener::Add(const Owner& owner, const Owner& target) {
    TweenState& tween = *_tweens.emplace_back(std::make_shared<TweenState>());
    tween.owner = owner.Life();
    tween.target = target.Life();
    return tween;
}

// Both loops go by index and stop at the old end, since callbacks start tweens.

void Tweener::Kill(const Owner& ownerOrTarget) {
    // A copy: a tween's kill callback may destroy the owner.
    const Lifetime life = ownerOrTarget.Life(); // NOLINT(performance-unnecessary-copy-initialization)
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
        if (TweenState& tween = *_tweens[i]; !tween.nested && (tween.owner == life || tween.target == life))
            tween.Kill();
}

void Tweener::Update(const Clock& clock) {
    // With 3 tweens, a fourth started by a callback first advances in the next update.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
        if (TweenState& tween = *_tweens[i]; !tween.nested && !tween.paused && tween.IsActive())
            tween.Advance(tween.unscaled ? Clock::Step : Clock::Step * clock.Scale());

    // Paused is not looked at here, so a paused tween whose owner is gone is released too.
    std::erase_if(_tweens, [](const auto& tween) {
        if (!tween->nested && !tween->IsActive())
            tween->Release();
        return tween->nested || tween->over;
    });
}

} // namespace wisp
