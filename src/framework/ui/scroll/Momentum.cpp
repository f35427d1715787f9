#include "framework/ui/scroll/Momentum.h"

#include "engine/base/Math.h"

#include <cmath>

namespace wisp {
namespace {

/// The share of its velocity that it loses in a second.
constexpr float Friction = 2.5f;

float Slowed(float velocity, float seconds) {
    return velocity * (1 - Clamp01(Friction * seconds));
}

} // namespace

void Momentum::Step(float seconds) {
    position += velocity * seconds * SpeedFactor;
    velocity = std::abs(velocity) > restVelocity ? Slowed(velocity, seconds) : 0;
}

float Momentum::Projected(float frameSeconds, float sensitivity) const {
    float end = position;
    // A frame too short to slow it down would never bring it to rest.
    for (float v = velocity; std::abs(v) > restVelocity && Slowed(v, frameSeconds) != v;
         v = Slowed(v, frameSeconds))
        end += v * frameSeconds * SpeedFactor * sensitivity;
    return end;
}

float SmoothDamp(float position, float target, float& velocity, float smoothSeconds, float seconds) {
    const float stiffness = 2 / smoothSeconds;
    const float decay = std::exp(-stiffness * seconds);
    const float gap = position - target;
    const float drift = (velocity + stiffness * gap) * seconds;
    const float newGap = (gap + drift) * decay;
    if (gap * newGap <= 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + newGap;
}

} // namespace wisp
