#pragma once

#include "engine/core/Object.h"

#include <string_view>
#include <vector>

namespace wisp {

namespace TransformExtensions {

/// A move in the plane on a random curve. The tween belongs to `owner`.
Tween MoveBySpline(Behaviour& owner, Transform& transform, Vec2 endPathPoint, float seconds);
/// The waypoints of such a move: a middle point above or below the straight line, and `position`.
std::vector<Vec3> GetPathToPosition(const Transform& transform, Vec3 position);

/// A copy of `original` at the transform's own place and scale, turned as the original is.
Transform& InstantiateAsChild(Transform& transform, const Object& original);

// These keep the other coordinates. Transform has the local ones for single axes.
void SetX(Transform& transform, float x);
void SetY(Transform& transform, float y);
void SetZ(Transform& transform, float z);
void SetXY(Transform& transform, Vec2 position);
void SetLocalXY(Transform& transform, Vec2 position);

/// The direct children; with `onlyActive`, those whose own switch is on.
std::vector<Transform*> GetChildsList(const Transform& transform, bool onlyActive);
/// Lays the children out in a row or a column that is centred on 0, `offset` apart.
void AlignChildsByX(const Transform& transform, float offset, bool onlyActive);
void AlignChildsByY(const Transform& transform, float offset, bool onlyActive);
/// 1 at the top of a scene.
int GetDepthLevel(const Transform& transform);

} // namespace TransformExtensions

namespace ObjectTreeExtensions {

/// A name that is no layer's changes nothing.
void SetLayerRecursively(Object& object, std::string_view layerName);

} // namespace ObjectTreeExtensions

namespace WispExtensions {

/// Whether a viewport point lies strictly inside the view.
inline bool Is01Vector2(Vec2 point) {
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

} // namespace WispExtensions

} // namespace wisp
