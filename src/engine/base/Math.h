#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace wisp {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float PixelsPerUnit = 100;
/// What a camera shows at zoom 1, in world units.
inline constexpr float ViewHeight = 15.36f;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color x, float k) {
    return {x.r * k, x.g * k, x.b * k, x.a * k};
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }
    Rect United(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A mapping of the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A mapping that has collapsed has no inverse; this one then takes everything to the origin.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
    }
};

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Not clamped, and exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

inline float Distance(float a, float b) {
    return a < b ? b - a : a - b;
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
float Distance(Color a, Color b);

/// One step of at most `step` along the straight line, landing exactly on `to`.
template <class T>
T MoveTowards(const T& from, const T& to, float step) {
    const float distance = Distance(from, to);
    return distance <= step ? to : Lerp(from, to, step / distance);
}

/// The shortest turn between two angles, from -180 to 180 degrees.
float DeltaAngle(float from, float to);

} // namespace wisp
