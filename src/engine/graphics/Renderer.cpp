/*
 * Lists a renderer's authored fields, and derives its world bounds from the `LocalBounds` of the
 * concrete class.
 */
#include "engine/graphics/Renderer.h"

#include "engine/core/Fields.h"

namespace wisp {

void Renderer::Describe(Fields& fields) {
    fields.Authored("color", _color).Authored("alpha", _color.a).Authored("order", _sortingOrder);
}

Rect Renderer::Bounds() const {
    return GetTransform().ToWorld().Bounds(LocalBounds());
}

} // namespace wisp
