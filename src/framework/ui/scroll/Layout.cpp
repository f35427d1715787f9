/*
 * Places items one after another along an axis and keeps the size they fill together. The
 * container does this again at the end of each frame, and tells its listeners only when that size
 * differs.
 */
#include "framework/ui/scroll/Layout.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(LayoutItem);
WISP_COMPONENT(LayoutContainer);

void LayoutItem::Describe(Fields& fields) {
    fields.Authored("size", _size);
}

void LayoutItem::Reshape(Vec2 size) {
    const Vec2 growth = size - _size;
    _size = size;
    OnReshape(growth);
}

void LayoutContainer::Describe(Fields& fields) {
    fields.Authored("axis", _axis).Authored("spacing", _spacing);
}

// Two items of height 2 and 3 with a spacing of 1 go to y = 0 and y = -3, and the inner height is
// 6: no spacing follows the last. Across the axis the largest item counts.
void LayoutContainer::Refresh() {
    const int axis = IndexOf(_axis);
    Vec2 inner(0);
    float next = 0;
    for (const auto& child : GetObject().Children()) {
        const LayoutItem* item = child->IsActiveSelf() ? child->Get<LayoutItem>() : nullptr;
        if (!item)
            continue;
        Transform& transform = child->GetTransform();
        transform.SetLocalPosition(PlacedAlong(_axis, transform.LocalPosition(), next));
        inner = glm::max(inner, item->Size());
        inner[axis] = next + item->Size()[axis];
        next = inner[axis] + _spacing;
    }
    if (std::exchange(_innerSize, inner) != inner)
        OnChangeContent();
}

} // namespace wisp
