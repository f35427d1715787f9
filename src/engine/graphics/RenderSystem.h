#pragma once

#include "engine/core/Layer.h"
#include "engine/graphics/DrawList.h"

namespace wisp {

class Cameras;
class Object;
class Renderer;
class World;

/// Gathers what the cameras see into the draw list of a frame.
class RenderSystem {
public:
    RenderSystem(const World& world, const Cameras& cameras) : _world(world), _cameras(cameras) {}

    /// The list holds until the world next changes.
    const DrawList& BuildFrame();

private:
    struct Item {
        int sortingOrder;
        float z;
        size_t placeInTree;
        Renderer* renderer;
        LayerMask layer;
        std::optional<Rect> clip;
        float opacity;
    };

    void Collect(const Object& object, const std::optional<Rect>& clip, float opacity);

    const World& _world;
    const Cameras& _cameras;
    std::vector<Item> _items;
    DrawList _list;
};

} // namespace wisp
