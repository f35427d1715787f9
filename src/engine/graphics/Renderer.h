#pragma once

#include "engine/core/Component.h"

namespace wisp {

class DrawList;

/// Something that is drawn while it is enabled and its object is active, by the cameras that see its layer.
/// Higher sorting orders are drawn over lower ones, then nearer over farther, then later in the tree.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// What it covers, in its object's space.
    virtual Rect LocalBounds() const = 0;
    /// What it covers in the world.
    Rect Bounds() const;

    /// Must not change the game: a run goes the same whether or not it is drawn.
    virtual void Draw(DrawList& list) = 0;
    /// Names to the list the pictures that it would draw with, so that they load ahead of being shown.
    virtual void Expect(DrawList&) const {}
    /// Does ahead what drawing it first would cost, as seen through the list's view, so that the frame that
    /// first shows it need not: for what shows nothing yet. Says whether that took any work. Like drawing,
    /// it must not change the game.
    virtual bool Prepare(const DrawList&) { return false; }

private:
    Color _color;
    int _sortingOrder = 0;
};

} // namespace wisp
