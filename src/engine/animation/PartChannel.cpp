/*
 * Records how one property of a part stands at rest and applies track values relative to that.
 * Position and rotation values are added to the rest, scale values multiply it, and alpha values
 * multiply the full alpha of each collected renderer. Activity alone is set outright.
 */
#include "engine/animation/PartChannel.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>

namespace wisp {

using enum AnimatedProperty;

PartChannel::PartChannel(Object& part, AnimatedProperty property) : _part(&part), _property(property) {
    const Transform& transform = part.GetTransform();
    switch (property) {
    case x:
        _rest = transform.LocalPosition().x;
        break;
    case y:
        _rest = transform.LocalPosition().y;
        break;
    case rotation:
        _rest = transform.LocalRotation();
        break;
    case scaleX:
        _rest = transform.LocalScale().x;
        break;
    case scaleY:
        _rest = transform.LocalScale().y;
        break;
    case alpha:
        _rest = CollectRenderers();
        break;
    case active:
        _rest = part.IsActiveSelf();
        break;
    }
    // The part already stands at this value, so applying it first changes nothing.
    _applied = Neutral();
}

void PartChannel::Describe(Fields& fields) {
    fields.Authored("part", _part).Authored("property", _property).Authored("rest", _rest);
    fields.Authored("renderers", _renderers).Authored("applied", _applied);
}

void PartChannel::Faded::Describe(Fields& fields) {
    fields.Authored("renderer", renderer).Authored("fullAlpha", fullAlpha);
}

// With alphas 0.5 and 0, only the first renderer is collected, at 0.5. If all are 0, the part
// counts as faded out, and all are collected to show at 1. A part without renderers also gives 0.
float PartChannel::CollectRenderers() {
    const auto renderers = _part->GetAllInChildren<Renderer>(Search::IncludeInactive);
    const bool hidden = std::ranges::all_of(renderers, [](const Renderer* one) { return one->Alpha() == 0; });
    // What is hidden inside a part that shows is somebody else's to reveal.
    for (Renderer* renderer : renderers)
        if (hidden || renderer->Alpha() > 0)
            _renderers.push_back({renderer, hidden ? 1 : renderer->Alpha()});
    return hidden ? 0 : 1;
}

// Alpha and activity tracks hold absolute values, so their neutral is the rest itself; for scales
// it is a factor of 1, for the others an offset of 0.
float PartChannel::Neutral() const {
    if (_property == alpha || _property == active)
        return _rest;
    return _property == scaleX || _property == scaleY ? 1 : 0;
}

void PartChannel::Apply(float value) {
    if (!_part || std::exchange(_applied, value) == value)
        return;
    Transform& transform = _part->GetTransform();
    switch (_property) {
    case x:
        transform.SetLocalX(_rest + value);
        break;
    case y:
        transform.SetLocalY(_rest + value);
        break;
    case rotation:
        transform.SetLocalRotation(_rest + value);
        break;
    case scaleX:
        // The other axis is read afresh, as a channel of its own may have changed it.
        transform.SetLocalScale({_rest * value, transform.LocalScale().y});
        break;
    case scaleY:
        transform.SetLocalScale({transform.LocalScale().x, _rest * value});
        break;
    case active:
        // Tracks give 0 or 1 from booleans, but a fade between states passes through the values
        // between, and the part switches halfway.
        _part->SetActive(value > 0.5f);
        break;
    case alpha:
        for (const auto& [renderer, fullAlpha] : _renderers)
            if (renderer)
                renderer->SetAlpha(fullAlpha * value);
        break;
    }
}

} // namespace wisp
