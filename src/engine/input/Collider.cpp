/*
 * Keeps active colliders listed with Physics, and works out where box and circle shapes lie in the
 * world and whether a disc reaches them. Shapes are stored in the object's own space and go
 * through its world transform on every call, so a moved object needs no notice.
 */
#include "engine/input/Collider.h"

#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Physics.h"

namespace wisp {
namespace {

/// Goes by local poses, so that it also works on an object that is scaled to nothing for the moment.
void AddPictures(const Object& object, const Affine& toOwner, std::optional<Rect>& bounds) {
    for (Renderer* renderer : object.GetAll<Renderer>())
        if (const Rect local = renderer->LocalBounds(); local.Width() > 0)
            bounds = toOwner.Bounds(local).United(bounds.value_or(toOwner.Bounds(local)));
    for (const auto& child : object.Children()) {
        const Transform& pose = child->GetTransform();
        if (child->IsActiveSelf())
            AddPictures(*child,
                        toOwner * Affine::From(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale()),
                        bounds);
    }
}

} // namespace

WISP_COMPONENT(BoxCollider);
WISP_COMPONENT(CircleCollider);

void Collider::Describe(Fields& fields) {
    fields.Injected(_physics);
}

void Collider::OnActivate() {
    _physics->_colliders.push_back(this);
}

void Collider::OnDeactivate() {
    // The list holds bare pointers, so a collider left in it would still be called by later casts.
    std::erase(_physics->_colliders, this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Authored("size", _size).Authored("center", _center);
}

void BoxCollider::SetBox(Vec2 size, Vec2 center) {
    _size = size;
    _center = center;
}

Rect BoxCollider::Box() const {
    if (_size)
        return Rect::Around(_center, *_size);
    // A fit is kept once a picture is found; while there is none, the next call searches again.
    if (!_fitted)
        AddPictures(GetObject(), {}, _fitted);
    const Rect pictures = _fitted.value_or(Rect{});
    // Each side is held to the minimum by itself: pictures 5 by 1 give a box 5 by 2.
    return Rect::Around(pictures.Center() + _center, glm::max(pictures.Size(), SmallestFittedSize));
}

Rect BoxCollider::Bounds() const {
    return GetTransform().ToWorld().Bounds(Box());
}

bool BoxCollider::Touches(Vec2 center, float radius) const {
    const Affine& toWorld = GetTransform().ToWorld();
    if (toWorld.Determinant() == 0)
        return false;
    const Rect box = Box();
    const Vec2 local = toWorld.Inverse().Point(center);
    // The clamped point is measured in the world, as `radius` is: at scale 2, a box edge at 1 lies
    // at 2, so a disc centred at 3 needs a radius of 1. Contains lets a ray of radius 0 hit the
    // inside despite rounding.
    return box.Contains(local) ||
           Distance(toWorld.Point(glm::clamp(local, box.min, box.max)), center) <= radius;
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Authored("radius", _radius).Authored("center", _center);
}

Rect CircleCollider::Bounds() const {
    const Affine& toWorld = GetTransform().ToWorld();
    // The longer axis counts: radius 1 at scale 2 by 3 gives a square of side 6.
    const float scale = std::max(glm::length(toWorld.x), glm::length(toWorld.y));
    return Rect::Around(toWorld.Point(_center), Vec2(2 * _radius * scale));
}

bool CircleCollider::Touches(Vec2 center, float radius) const {
    const Rect bounds = Bounds();
    return bounds.Width() > 0 && Distance(bounds.Center(), center) <= bounds.Width() / 2 + radius;
}

} // namespace wisp
