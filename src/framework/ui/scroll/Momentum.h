#pragma once

namespace wisp {

/// Content that coasts on after a flick. Its velocity is what the finger covered in its last frame.
struct Momentum {
    /// Units a second for each unit of velocity.
    static constexpr float SpeedFactor = 20;

    float position = 0;
    float velocity = 0;
    /// A velocity of no more than this counts as none.
    float restVelocity = 0;

    void Step(float seconds);
    /// Where it will come to rest in frames of this length, its travel multiplied by `sensitivity`.
    float Projected(float frameSeconds, float sensitivity) const;
};

/// One step of a critically damped spring from `position` to `target`, which it never passes.
float SmoothDamp(float position, float target, float& velocity, float smoothSeconds, float seconds);

} // namespace wisp
