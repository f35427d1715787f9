/*
 * Intersects the world bounds of the enabled clips on an object's ancestors, nearest first.
 */
#include "engine/graphics/Clip.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(Clip);

void Clip::Describe(Fields& fields) {
    fields.Required("rect", _rect).Authored("mask", _mask);
}

Rect Clip::Within(const std::optional<Rect>& outer) const {
    const Rect own = (_mask ? *_mask : GetTransform()).ToWorld().Bounds(_rect);
    // Rectangles that lie apart leave min past max: x from 0 to 2 within 3 to 5 gives 3 to 2.
    return outer ? Rect{glm::max(own.min, outer->min), glm::min(own.max, outer->max)} : own;
}

std::optional<Rect> Clip::Over(const Object& object) {
    std::optional<Rect> rect;
    // Starts at the parent, so an object's own clip does not cut it.
    for (const Object* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent())
        if (const Clip* clip = ancestor->Get<Clip>(); clip && clip->IsEnabled())
            rect = clip->Within(rect);
    return rect;
}

} // namespace wisp
