/*
 * Tests each listed collider against a disc and sorts the hits by depth, then by place in the
 * object tree. A ray is a sphere of radius 0, and Under is a ray that drops hits outside their
 * clip.
 */
#include "engine/input/Physics.h"

#include "engine/core/Object.h"
#include "engine/graphics/Clip.h"
#include "engine/input/Collider.h"

#include <algorithm>
#include <limits>

namespace wisp {
namespace {

/// Which child it is at each level from the root down; these compare in drawing order.
std::vector<ptrdiff_t> PlaceInTree(const Object& object) {
    // A root gives an empty list, and the second child of a root's first child gives {0, 1}. A
    // parent's list begins its child's, so the child compares greater.
    if (!object.Parent())
        return {};
    auto place = PlaceInTree(*object.Parent());
    const auto& siblings = object.Parent()->Children();
    place.push_back(std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get) - siblings.begin());
    return place;
}

bool IsNearer(const Collider* a, const Collider* b) {
    const float depthA = a->GetTransform().Position().z, depthB = b->GetTransform().Position().z;
    return depthA != depthB ? depthA < depthB : PlaceInTree(a->GetObject()) > PlaceInTree(b->GetObject());
}

} // namespace

std::vector<Collider*> Physics::SphereCast(Vec3 origin, float radius, LayerMask layers) const {
    std::vector<Collider*> hits;
    for (Collider* collider : _colliders)
        if ((layers & MaskOf(collider->GetObject().GetLayer())) &&
            collider->GetTransform().Position().z >= origin.z - radius && collider->Touches(origin, radius))
            hits.push_back(collider);
    // Colliders on one object compare equal, and a stable sort leaves them in the order they were
    // activated.
    std::ranges::stable_sort(hits, IsNearer);
    return hits;
}

std::vector<Collider*> Physics::RayCast(Vec3 origin, LayerMask layers) const {
    return SphereCast(origin, 0, layers);
}

std::vector<Collider*> Physics::Under(Vec2 point, LayerMask layers) const {
    std::vector<Collider*> hits = RayCast({point, std::numeric_limits<float>::lowest()}, layers);
    std::erase_if(hits, [point](const Collider* hit) {
        const std::optional<Rect> clip = Clip::Over(hit->GetObject());
        return clip && !clip->Contains(point);
    });
    return hits;
}

} // namespace wisp
