#pragma once

#include "engine/core/Layer.h"
#include "engine/graphics/DrawList.h"

#include <typeinfo>
#include <unordered_map>

namespace wisp {

class Cameras;
class Component;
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
    enum class Kind { Renderer, Clip, CanvasGroup, Other };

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
    Kind KindOf(const Component& component);

    const World& _world;
    const Cameras& _cameras;
    std::vector<Item> _items;
    std::unordered_map<const std::type_info*, Kind> _kinds;
    DrawList _list;
};

} // namespace wisp
