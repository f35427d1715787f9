#include "engine/graphics/RenderSystem.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace wisp {

const DrawList& RenderSystem::BuildFrame() {
    _items.clear();
    for (const Object* root : _world.Roots())
        Collect(*root, std::nullopt, 1);
    // Ties keep the order of the tree.
    std::ranges::stable_sort(_items, {},
                             [](const Item& item) { return std::pair(item.sortingOrder, -item.z); });

    std::vector<Camera*> cameras = _cameras.TopFirst();
    std::ranges::reverse(cameras); // drawn from the bottom up
    _list.Reset(cameras.empty() ? Color{0, 0, 0} : cameras.front()->Background());
    for (const Camera* camera : cameras) {
        _list.SetView(camera->View());
        const LayerMask layers = camera->Layers();
        for (const Item& item : _items) {
            if (item.layer & layers) {
                _list.SetClip(item.clip);
                _list.SetOpacity(item.opacity);
                item.renderer->Draw(_list);
            }
        }
    }
    // After all that shows now, which the device then takes first.
    std::erase_if(_soon, [](const Handle<Object>& object) { return !object || object->IsActive(); });
    for (const Object* object : _soon)
        ExpectAll(*object);
    _list.Finish();
    return _list;
}

void RenderSystem::ShowSoon(Object& object) {
    if (std::ranges::find(_soon, &object, [](const Handle<Object>& soon) { return soon.Get(); }) ==
        _soon.end())
        _soon.emplace_back(&object);
}

void RenderSystem::ExpectAll(const Object& object) {
    for (const auto& component : object.Components())
        if (component->IsEnabled() && KindOf(*component) == Kind::Renderer)
            static_cast<const Renderer&>(*component).Expect(_list);
    for (const auto& child : object.Children())
        ExpectAll(*child);
}

void RenderSystem::Collect(const Object& object, const std::optional<Rect>& clip, float opacity) {
    if (!object.IsActive())
        return;
    // Objects and components lie all over the heap, and after a frame has been drawn few of them are
    // cached: asking for the next ones ahead lets their loads overlap rather than wait one by one.
    for (const auto& child : object.Children())
        __builtin_prefetch(&child->Children());
    for (const auto& component : object.Components())
        __builtin_prefetch(component.get());
    std::optional<Rect> clipOfChildren = clip;
    const size_t firstItem = _items.size();
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled())
            continue;
        switch (KindOf(*component)) {
        case Kind::Renderer: {
            auto* renderer = static_cast<Renderer*>(component.get());
            _items.push_back({renderer->SortingOrder(), object.GetTransform().Position().z, _items.size(),
                              renderer, MaskOf(object.GetLayer()), clip, 1});
            break;
        }
        case Kind::Clip:
            clipOfChildren = static_cast<const Clip&>(*component).Within(clip);
            break;
        case Kind::CanvasGroup:
            opacity *= static_cast<const CanvasGroup&>(*component).Alpha();
            break;
        case Kind::Other:
            break;
        }
    }
    for (Item& item : std::span(_items).subspan(firstItem))
        item.opacity = opacity;
    for (const auto& child : object.Children())
        Collect(*child, clipOfChildren, opacity);
}

RenderSystem::Kind RenderSystem::KindOf(const Component& component) {
    // Asked for every component in every frame, so each type is looked at only once.
    const std::type_info& type = typeid(component);
    const auto [known, added] = _kinds.try_emplace(&type, Kind::Other);
    if (added) {
        if (dynamic_cast<const Renderer*>(&component))
            known->second = Kind::Renderer;
        else if (type == typeid(Clip))
            known->second = Kind::Clip;
        else if (type == typeid(CanvasGroup))
            known->second = Kind::CanvasGroup;
    }
    return known->second;
}

} // namespace wisp
