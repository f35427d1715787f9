/*
 * Moves, places, lists and counts objects through their transforms. SetX, SetY and SetZ share
 * SetAxis, and the two aligning functions share Align, which gets the children from GetChildsList
 * and sets one local axis of each. MoveBySpline hands the random curve of GetPathToPosition to the
 * owner's MoveAlong.
 */
#include "framework/util/TransformExtensions.h"

#include "engine/core/Core.h"

namespace wisp {

namespace TransformExtensions {
namespace {

void Align(const Transform& transform, float offset, bool onlyActive, void (Transform::*set)(float)) {
    const std::vector<Transform*> children = GetChildsList(transform, onlyActive);
    // Centres the row on the parent's origin: three children with an offset of 2 go to -2, 0 and
    // 2, and a single one goes to 0.
    float position = (1 - static_cast<float>(children.size())) * offset / 2;
    for (Transform* child : children) {
        (child->*set)(position);
        position += offset;
    }
}

void SetAxis(Transform& transform, int axis, float value) {
    Vec3 position = transform.Position();
    position[axis] = value;
    transform.SetPosition(position);
}

} // namespace

Tween MoveBySpline(Behaviour& owner, Transform& transform, Vec2 endPathPoint, float seconds) {
    // The end point keeps the transform's present z.
    return owner.MoveAlong(transform, GetPathToPosition(transform, {endPathPoint, transform.Position().z}),
                           seconds);
}

std::vector<Vec3> GetPathToPosition(const Transform& transform, Vec3 position) {
    constexpr float LeastBulge = 0.5f;
    Random& random = transform.GetObject().Services().GetWorld().Rng();
    const float side = random.Range(-1.0f, 1.0f) > 0 ? 1 : -1;
    const float bulge = random.Range(LeastBulge, 1.0f);
    const Vec3 start = transform.Position();
    const Vec3 half = (position - start) / 2.0f;
    // From (0, 0) to (4, 4) with side 1 and bulge 0.5 the middle point is (2, 3), and with side -1
    // it is (2, 1). When both ends have the same y, half.y is 0 and the path stays straight. The
    // start is not in the list.
    return {{start.x + half.x, start.y + half.y + side * half.y * bulge, position.z}, position};
}

Transform& InstantiateAsChild(Transform& transform, const Object& original) {
    Transform& copy = original.Clone(&transform.GetObject()).GetTransform();
    // The copy takes the original's rotation, but its scale and local position are reset, so it
    // sits at the parent's origin.
    copy.SetRotation(original.GetTransform().Rotation());
    copy.SetLocalScale(1);
    copy.SetLocalPosition({});
    return copy;
}

void SetX(Transform& transform, float x) {
    SetAxis(transform, 0, x);
}

void SetY(Transform& transform, float y) {
    SetAxis(transform, 1, y);
}

void SetZ(Transform& transform, float z) {
    SetAxis(transform, 2, z);
}

void SetXY(Transform& transform, Vec2 position) {
    transform.SetPlanePosition(position);
}

void SetLocalXY(Transform& transform, Vec2 position) {
    transform.SetLocalPosition({position, transform.LocalPosition().z});
}

// Lists direct children only. The child's own active flag decides, whatever the state of its
// parents.
std::vector<Transform*> GetChildsList(const Transform& transform, bool onlyActive) {
    std::vector<Transform*> children;
    for (const auto& child : transform.GetObject().Children())
        if (!onlyActive || child->IsActiveSelf())
            children.push_back(&child->GetTransform());
    return children;
}

void AlignChildsByX(const Transform& transform, float offset, bool onlyActive) {
    Align(transform, offset, onlyActive, &Transform::SetLocalX);
}

void AlignChildsByY(const Transform& transform, float offset, bool onlyActive) {
    Align(transform, offset, onlyActive, &Transform::SetLocalY);
}

int GetDepthLevel(const Transform& transform) {
    // The container's own root, above every tree, does not count.
    int level = 0;
    for (const Object* object = &transform.GetObject(); object->Parent(); object = object->Parent())
        ++level;
    return level;
}

} // namespace TransformExtensions

void ObjectTreeExtensions::SetLayerRecursively(Object& object, std::string_view layerName) {
    // A name that is no Layer leaves the object as it is.
    if (const std::optional<Layer> layer = ParseEnum<Layer>(layerName))
        object.SetTreeLayer(*layer);
}

} // namespace wisp
