#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace wisp {

class DebugWidget;
class PagedScrollableArea;

/// Shapes the scroll area on its object, whose origin is its top left corner, and lays out equal cells along
/// that area's axis.
class ScrollRectBuilder : public Component {
public:
    void Describe(Fields& fields) override;

    Object& Content() const;
    Vec2 Size() const { return _size; }
    float ItemLength() const;
    /// Gives the widget the size and place of the cell with this number.
    void Place(DebugWidget& item, int cell) const;

    void Reset();
    void Rebuild(float length);

private:
    void OnInjected() override;

    Handle<PagedScrollableArea> _scrollRect;
    Handle<Object> _background;
    Vec2 _size;
    float _itemLength = 1;
};

} // namespace wisp
