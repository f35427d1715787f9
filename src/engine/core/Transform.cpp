#include "engine/core/Transform.h"

#include "engine/core/Object.h"

#include <cstring>

namespace wisp {
namespace {

/// Under a mirrored parent, a turn shows the other way round.
float TurnDirection(const Transform& parent) {
    return parent.ToWorld().Determinant() < 0 ? -1 : 1;
}

/// Whether `to` differs from `value` in any bit, which it then becomes. Much is set again to what it was in
/// every frame, as an anchor's place on a camera that stays; a transform left as it was leaves those below it
/// as they were, which otherwise would all be worked out again.
template <class T>
bool Set(T& value, const T& to) {
    if (std::memcmp(&value, &to, sizeof(T)) == 0)
        return false;
    value = to;
    return true;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (Set(_position, position))
        MarkStale();
}

void Transform::SetLocalRotation(float degrees) {
    if (Set(_rotation, degrees))
        MarkStale();
}

void Transform::SetLocalScale(Vec2 scale) {
    if (Set(_scale, scale))
        MarkStale();
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() + _rotation * TurnDirection(*parent) : _rotation;
}

Vec2 Transform::Scale() const {
    const Transform* parent = Parent();
    return parent ? parent->Scale() * _scale : _scale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? (degrees - parent->Rotation()) * TurnDirection(*parent) : degrees);
}

Vec3 Transform::LocalToWorld(Vec3 point) const {
    return {ToWorld().Point(point), point.z + Position().z};
}

Vec3 Transform::WorldToLocal(Vec3 point) const {
    return {ToWorld().Inverse().Point(point), point.z - Position().z};
}

void Transform::MarkStale() {
    if (std::exchange(_stale, true))
        return;
    // A face that breathes marks a whole figure in every frame, whose objects and transforms are seldom
    // cached after a frame has been drawn: asking for all of one level's ahead lets their loads overlap.
    const auto& children = GetObject().Children();
    if (children.size() > 1) {
        for (const auto& child : children)
            __builtin_prefetch(&child->Children());
        for (const auto& child : children)
            __builtin_prefetch(&child->GetTransform()._stale);
    }
    for (const auto& child : children)
        child->GetTransform().MarkStale();
}

void Transform::Refresh() const {
    _toWorld = Affine::From(_position, _rotation, _scale);
    _depth = _position.z;
    if (const Transform* parent = Parent()) {
        _toWorld = parent->ToWorld() * _toWorld;
        _depth += parent->_depth;
    }
    _stale = false;
}

} // namespace wisp
