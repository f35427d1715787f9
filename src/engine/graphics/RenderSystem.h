#pragma once

#include "engine/base/Handle.h"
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
    /// Until the object is active or gone, each frame names the pictures of its enabled renderers and of
    /// those below it, so that the device loads them ahead: for what is about to be shown.
    void ShowSoon(Object& object);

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
    void ExpectAll(const Object& object);

    const World& _world;
    const Cameras& _cameras;
    std::vector<Item> _items;
    std::vector<Handle<Object>> _soon;
    std::unordered_map<const std::type_info*, Kind> _kinds;
    DrawList _list;
};

} // namespace wisp
