#pragma once

#include "engine/base/Math.h"

#include <algorithm>

namespace wisp {

/// The straight line through two points, which must differ in x.
class EquationOfLine {
public:
    EquationOfLine(Vec2 point1, Vec2 point2) : _point1(point1), _point2(point2) {}

    float GetY(float x) const {
        return _point1.y + (x - _point1.x) * (_point2.y - _point1.y) / (_point2.x - _point1.x);
    }
    /// The bounds may come in either order.
    float GetY(float x, float minValue, float maxValue) const {
        return std::clamp(GetY(x), std::min(minValue, maxValue), std::max(minValue, maxValue));
    }

private:
    Vec2 _point1;
    Vec2 _point2;
};

} // namespace wisp
