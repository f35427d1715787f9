/*
 * Shapes progress with easing curves. Only the In form of each is written out: Out is that curve
 * turned about, and InOut joins the two at half size. Eased picks the form by the enum's order.
 */
#include "engine/time/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace wisp {
namespace {

/// A dropped ball: one fall and three ever smaller hops.
float Bounce(float t) {
    // The pieces meet at height 1 where x is 1, 2 and 2.5, and the last lands on 1 at 2.75.
    const float x = t * 2.75f;
    const auto hop = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
    return x < 1 ? x * x : x < 2 ? hop(1.5f, 0.25f) : x < 2.5f ? hop(2.25f, 0.0625f) : hop(2.625f, 0.015625f);
}

float EaseIn(Ease curve, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (curve) {
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::InExpo:
        return std::exp2(10 * (t - 1));
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    case Ease::InBack:
        return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::InBounce:
        return 1 - Bounce(1 - t);
    default:
        return t;
    }
}

} // namespace

float Eased(Ease ease, float t) {
    // Some curves miss their ends: InExpo is about 0.001 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // InOutQuad is 6, so its form is 2 and its curve 4, InQuad; at 0.75 that gives 1 - 0.25 / 2 =
    // 0.875.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto curve = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0)
        return EaseIn(curve, t);
    if (form == 1)
        return 1 - EaseIn(curve, 1 - t);
    return t < 0.5f ? EaseIn(curve, 2 * t) / 2 : 1 - EaseIn(curve, 2 - 2 * t) / 2;
}

} // namespace wisp
