#pragma once

#include "engine/graphics/Renderer.h"

namespace wisp {

/// A rectangle of flat colour, centred on its object: a dimming veil, a fade, a plain panel.
class RectRenderer : public Renderer {
public:
    RectRenderer() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    Rect LocalBounds() const override { return Rect::Around({0, 0}, _size); }
    void Draw(DrawList& list) override;

private:
    Vec2 _size{1, 1};
};

} // namespace wisp
