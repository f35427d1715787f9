/*
 * Holds the out-of-line parts of the 2D maths: affine mappings, colour distance and angle
 * difference.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace wisp {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

// The absolute axes add up to the size of the enclosing box: a quarter turn of a 4 by 2 rectangle
// gives (0, 4) + (2, 0), so 2 by 4.
Rect Affine::Bounds(const Rect& rect) const {
    return Rect::Around(Point(rect.Center()), glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height());
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f)
        return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
    // Vector reads only the axes set above, so the old origin maps back to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

float Distance(Color a, Color b) {
    const Color d = b - a;
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

// From 350 to 10 the difference is -340, whose remainder is 20.
float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

} // namespace wisp
