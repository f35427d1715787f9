#include "engine/graphics/RenderSystem.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ShownSoon.h"
#include "engine/graphics/SpriteRenderer.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <tuple>

namespace wisp {
namespace {

void TellShownSoon(const Object& object) {
    for (const auto& component : object.Components())
        if (auto* listener = dynamic_cast<ShownSoon*>(component.get()); listener && component->IsEnabled())
            listener->OnShownSoon();
    for (const auto& child : object.Children())
        TellShownSoon(*child);
}

/// How far ahead in the list the renderers that come next are asked for.
constexpr size_t PrefetchDistance = 8;
/// The same for drawing, which asks in three steps, each so many places before the next.
constexpr size_t PrefetchStep = 4;
constexpr uintptr_t CacheLine = 64;

/// Asks for every cache line of so many bytes from `address`, ahead of their use.
void Prefetch(const void* address, size_t size) {
    const auto start = reinterpret_cast<uintptr_t>(address);
    for (uintptr_t line = start & ~(CacheLine - 1); line < start + size; line += CacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

/// Most renderers are sprites.
template <class Entry>
void PrefetchRenderer(const Entry& entry) {
    Prefetch(entry.renderer, sizeof(SpriteRenderer));
    Prefetch(entry.transform, sizeof(Transform));
}

/// A sprite's pieces lie with its picture's description, two reads away from the renderer: each step is asked
/// for once the one before it has arrived.
void PrefetchPiecesList(const SpriteRenderer* sprite) {
    if (sprite)
        __builtin_prefetch(sprite->GetSprite().pieces.get());
}

void PrefetchPieces(const SpriteRenderer* sprite) {
    if (!sprite)
        return;
    if (const std::vector<SpritePiece>* pieces = sprite->GetSprite().pieces.get())
        Prefetch(pieces->data(), pieces->size() * sizeof(SpritePiece));
}

} // namespace

const DrawList& RenderSystem::BuildFrame() {
    Collect();
    Sort();

    _cameras.TopFirst(_drawn);
    std::ranges::reverse(_drawn); // drawn from the bottom up
    _list.Reset(_drawn.empty() ? Color{0, 0, 0} : _drawn.front()->Background());
    // What shows nothing yet, as a text that is about to fade in, is prepared ahead, one renderer a frame:
    // the frame that first showed a window's texts laid them out and fetched their glyphs, some 1.5 to 3 ms.
    bool prepared = false;
    for (const Camera* camera : _drawn) {
        _list.SetView(camera->View(), camera->ScreenPixelsPerUnit());
        // Most cameras see few of the renderers: only those that this one draws are asked for ahead.
        const LayerMask layers = camera->Layers();
        _seen.clear();
        for (const uint32_t index : _order)
            if (_items[index].layer & layers)
                _seen.push_back(index);
        for (size_t i = 0; i < _seen.size(); ++i) {
            // Drawing goes through them in another order than gathering did, and may no longer find them all
            // cached.
            if (i + 3 * PrefetchStep < _seen.size())
                PrefetchRenderer(_items[_seen[i + 3 * PrefetchStep]]);
            if (i + 2 * PrefetchStep < _seen.size())
                PrefetchPiecesList(_items[_seen[i + 2 * PrefetchStep]].sprite);
            if (i + PrefetchStep < _seen.size())
                PrefetchPieces(_items[_seen[i + PrefetchStep]].sprite);
            const Item& item = _items[_seen[i]];
            _list.SetClip(item.clip);
            _list.SetOpacity(item.opacity);
            item.renderer->Draw(_list);
            if (!prepared && item.renderer->Alpha() <= 0)
                prepared = item.renderer->Prepare(_list);
        }
    }
    // After all that shows now, which the device then takes first.
    std::erase_if(_soon, [](const Handle<Object>& object) { return !object || object->IsActive(); });
    for (const Object* object : _soon)
        ExpectAll(*object);
    for (const Object* object : _soon)
        if (!prepared)
            prepared = PrepareFirst(*object);
    _list.Finish();
    return _list;
}

void RenderSystem::ShowSoon(Object& object) {
    if (std::ranges::find(_soon, &object, [](const Handle<Object>& soon) { return soon.Get(); }) !=
        _soon.end())
        return;
    _soon.emplace_back(&object);
    TellShownSoon(object);
}

bool RenderSystem::PrepareFirst(const Object& object) {
    for (const auto& component : object.Components())
        if (const Kind kind = KindOf(*component);
            component->IsEnabled() && (kind == Kind::Renderer || kind == Kind::Sprite) &&
            PrepareAsSeen(static_cast<Renderer&>(*component), object.GetLayer()))
            return true;
    return std::ranges::any_of(object.Children(), [this](const auto& child) { return PrepareFirst(*child); });
}

bool RenderSystem::PrepareAsSeen(Renderer& renderer, Layer layer) {
    const auto camera = std::ranges::find_if(_drawn.rbegin(), _drawn.rend(), [layer](const Camera* camera) {
        return (camera->Layers() & MaskOf(layer)) != 0;
    });
    if (camera == _drawn.rend())
        return false;
    _list.SetView((*camera)->View(), (*camera)->ScreenPixelsPerUnit());
    return renderer.Prepare(_list);
}

void RenderSystem::ExpectAll(const Object& object) {
    for (const auto& component : object.Components())
        if (const Kind kind = KindOf(*component);
            component->IsEnabled() && (kind == Kind::Renderer || kind == Kind::Sprite))
            static_cast<const Renderer&>(*component).Expect(_list);
    for (const auto& child : object.Children())
        ExpectAll(*child);
}

void RenderSystem::List() {
    if (_listedAt == _world.TreeChanges())
        return;
    _listed.clear();
    _scopes.clear();
    _groups.clear();
    for (const Object* root : _world.Roots())
        ListTree(*root, -1);
    _listedAt = _world.TreeChanges();
}

void RenderSystem::ListTree(const Object& object, int scope) {
    if (!object.IsActive())
        return;
    // Objects and components lie all over the heap, and after a frame has been drawn few of them are
    // cached: asking for the next ones ahead lets their loads overlap rather than wait one by one.
    for (const auto& child : object.Children())
        __builtin_prefetch(&child->Children());
    for (const auto& component : object.Components())
        __builtin_prefetch(component.get());
    const size_t firstListed = _listed.size(), firstGroup = _groups.size();
    const Clip* clip = nullptr;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled())
            continue;
        switch (const Kind kind = KindOf(*component)) {
        case Kind::Renderer:
        case Kind::Sprite:
            _listed.push_back(
                {static_cast<Renderer*>(component.get()),
                 kind == Kind::Sprite ? static_cast<const SpriteRenderer*>(component.get()) : nullptr,
                 &object.GetTransform(), MaskOf(object.GetLayer()), scope, false});
            break;
        case Kind::Clip:
            clip = static_cast<const Clip*>(component.get());
            break;
        case Kind::CanvasGroup:
            _groups.push_back(static_cast<const CanvasGroup*>(component.get()));
            break;
        case Kind::Other:
            break;
        }
    }
    if (clip || _groups.size() > firstGroup) {
        _scopes.push_back({scope, clip, firstGroup, _groups.size() - firstGroup});
        scope = static_cast<int>(_scopes.size()) - 1;
        for (Listed& listed : std::span(_listed).subspan(firstListed)) {
            listed.scope = scope;
            listed.inScopeObject = true;
        }
    }
    for (const auto& child : object.Children())
        ListTree(*child, scope);
}

void RenderSystem::Collect() {
    List();
    // Outer scopes come before those inside them.
    _scopesNow.resize(_scopes.size());
    for (size_t i = 0; i < _scopes.size(); ++i) {
        const Scope& scope = _scopes[i];
        ScopeNow& now = _scopesNow[i];
        now.clip =
            scope.outer < 0 ? std::nullopt : _scopesNow[static_cast<size_t>(scope.outer)].clipOfChildren;
        now.opacity = scope.outer < 0 ? 1 : _scopesNow[static_cast<size_t>(scope.outer)].opacity;
        for (const CanvasGroup* group : std::span(_groups).subspan(scope.firstGroup, scope.groupCount))
            now.opacity *= group->Alpha();
        now.clipOfChildren = scope.clip ? scope.clip->Within(now.clip) : now.clip;
    }

    _items.clear();
    for (size_t i = 0; i < _listed.size(); ++i) {
        // After a frame has been drawn little of what the renderers hold is cached. The list knows where
        // they lie, so asking for them ahead lets the reads overlap; drawing then finds them too.
        if (i + PrefetchDistance < _listed.size())
            PrefetchRenderer(_listed[i + PrefetchDistance]);
        const Listed& listed = _listed[i];
        std::optional<Rect> clip;
        float opacity = 1;
        if (listed.scope >= 0) {
            const ScopeNow& now = _scopesNow[static_cast<size_t>(listed.scope)];
            clip = listed.inScopeObject ? now.clip : now.clipOfChildren;
            opacity = now.opacity;
        }
        _items.push_back({listed.renderer->SortingOrder(), listed.transform->Position().z, listed.renderer,
                          listed.sprite, listed.transform, listed.layer, clip, opacity});
    }
}

void RenderSystem::Sort() {
    // Ties keep the order of the tree.
    const auto before = [this](uint32_t a, uint32_t b) {
        const Item &first = _items[a], &second = _items[b];
        return std::tuple(first.sortingOrder, -first.z, a) < std::tuple(second.sortingOrder, -second.z, b);
    };
    // The order seldom changes from one frame to the next, and checking it costs less than sorting.
    if (_order.size() == _items.size() && std::ranges::is_sorted(_order, before))
        return;
    _order.resize(_items.size());
    std::iota(_order.begin(), _order.end(), 0);
    std::ranges::sort(_order, before);
}

RenderSystem::Kind RenderSystem::KindOf(const Component& component) {
    // Asked for every component in every frame, so each type is looked at only once.
    const std::type_info& type = typeid(component);
    const auto [known, added] = _kinds.try_emplace(&type, Kind::Other);
    if (added) {
        if (dynamic_cast<const SpriteRenderer*>(&component))
            known->second = Kind::Sprite;
        else if (dynamic_cast<const Renderer*>(&component))
            known->second = Kind::Renderer;
        else if (type == typeid(Clip))
            known->second = Kind::Clip;
        else if (type == typeid(CanvasGroup))
            known->second = Kind::CanvasGroup;
    }
    return known->second;
}

} // namespace wisp
