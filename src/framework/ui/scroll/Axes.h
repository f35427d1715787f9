#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace wisp {

WISP_ENUM(Axes, XAxis, YAxis);

/// The index of a vector's component on this axis.
constexpr int IndexOf(Axes axis) {
    return static_cast<int>(axis);
}

/// How far a vector leads in reading order: to the right, or down.
inline float Along(Axes axis, Vec2 vector) {
    return axis == Axes::XAxis ? vector.x : -vector.y;
}

/// The point moved along the axis until it lies that far in reading order.
inline Vec3 PlacedAlong(Axes axis, Vec3 point, float distance) {
    point[IndexOf(axis)] = axis == Axes::XAxis ? distance : -distance;
    return point;
}

} // namespace wisp
