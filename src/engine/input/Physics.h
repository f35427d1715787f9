#pragma once

#include "engine/base/Math.h"
#include "engine/core/Layer.h"

#include <vector>

namespace wisp {

class Collider;

/// Finds colliders. Casts go into the scene, along +z, without end, and give every collider that they touch:
/// nearest first and, of two at one depth, the one drawn over the other.
class Physics {
public:
    /// Includes what the sphere touches where it starts.
    std::vector<Collider*> SphereCast(Vec3 origin, float radius, LayerMask layers = AllLayers) const;
    std::vector<Collider*> RayCast(Vec3 origin, LayerMask layers = AllLayers) const;
    /// What a finger would meet: a ray from in front of everything, less what a Clip hides at that point.
    std::vector<Collider*> Under(Vec2 point, LayerMask layers = AllLayers) const;

private:
    friend class Collider;

    std::vector<Collider*> _colliders;
};

} // namespace wisp
