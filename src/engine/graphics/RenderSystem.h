#pragma once

#include "engine/base/Handle.h"
#include "engine/core/Layer.h"
#include "engine/graphics/DrawList.h"

#include <typeinfo>
#include <unordered_map>

namespace wisp {

class Camera;
class Cameras;
class CanvasGroup;
class Clip;
class Component;
class Object;
class Renderer;
class SpriteRenderer;
class Transform;
class World;

/// Gathers what the cameras see into the draw list of a frame.
class RenderSystem {
public:
    RenderSystem(const World& world, const Cameras& cameras) : _world(world), _cameras(cameras) {}

    /// The list holds until the world next changes.
    const DrawList& BuildFrame();
    /// Until the object is active or gone, each frame names the pictures of its enabled renderers and of
    /// those below it, so that the device loads them ahead: for what is about to be shown. Its components
    /// that are `ShownSoon` hear of it at once, and its renderers are prepared ahead in later frames.
    void ShowSoon(Object& object);

private:
    /// A sprite is a renderer whose pieces are asked for ahead too.
    enum class Kind { Renderer, Sprite, Clip, CanvasGroup, Other };

    struct Item {
        int sortingOrder;
        float z;
        Renderer* renderer;
        /// The same, where it is a sprite.
        const SpriteRenderer* sprite;
        const Transform* transform;
        LayerMask layer;
        std::optional<Rect> clip;
        float opacity;
    };

    /// An object with a clip or a canvas group, which acts on what it and its descendants draw.
    struct Scope {
        int outer;
        /// The last of its clips, which is the one that counts, and its groups.
        const Clip* clip;
        size_t firstGroup;
        size_t groupCount;
    };
    /// What a scope comes to in this frame.
    struct ScopeNow {
        std::optional<Rect> clip;
        std::optional<Rect> clipOfChildren;
        float opacity;
    };
    /// An active and enabled renderer, in the order of the trees.
    struct Listed {
        Renderer* renderer;
        const SpriteRenderer* sprite;
        const Transform* transform;
        LayerMask layer;
        /// The scope of its own object, or of the nearest ancestor with one; none is -1.
        int scope;
        bool inScopeObject;
    };

    /// Walks the trees only when they have changed since the last frame.
    void List();
    void ListTree(const Object& object, int scope);
    void Collect();
    /// Puts in `_order` the items as they are drawn.
    void Sort();
    Kind KindOf(const Component& component);
    void ExpectAll(const Object& object);
    /// Prepares the first renderer here or below that has work to do, and says whether one had.
    bool PrepareFirst(const Object& object);
    /// Through the view of the topmost camera that sees the layer.
    bool PrepareAsSeen(Renderer& renderer, Layer layer);

    const World& _world;
    const Cameras& _cameras;
    std::optional<uint64_t> _listedAt;
    std::vector<Listed> _listed;
    std::vector<Scope> _scopes;
    std::vector<const CanvasGroup*> _groups;
    std::vector<ScopeNow> _scopesNow;
    /// In the order of the trees.
    std::vector<Item> _items;
    std::vector<uint32_t> _order;
    /// Those of `_order` that the camera being drawn sees.
    std::vector<uint32_t> _seen;
    std::vector<Camera*> _drawn;
    std::vector<Handle<Object>> _soon;
    std::unordered_map<const std::type_info*, Kind> _kinds;
    DrawList _list;
};

} // namespace wisp
