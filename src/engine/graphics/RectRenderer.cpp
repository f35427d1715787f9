/*
 * Draws a flat rectangle by handing its local bounds and world transform to the draw list, without
 * texture or effect.
 */
#include "engine/graphics/RectRenderer.h"

#include "engine/core/Core.h"
#include "engine/graphics/DrawList.h"

namespace wisp {

WISP_COMPONENT(RectRenderer);

void RectRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Authored("size", _size);
}

void RectRenderer::Draw(DrawList& list) {
    list.Add(LocalBounds(), {}, GetTransform().ToWorld(), GetColor(), {});
}

} // namespace wisp
