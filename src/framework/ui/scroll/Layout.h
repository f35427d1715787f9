#pragma once

#include "engine/core/Component.h"
#include "framework/ui/scroll/Axes.h"

namespace wisp {

/// The room that its object takes, rightwards and down from its origin.
class LayoutItem : public Component {
public:
    /// With how much it has grown.
    Event<Vec2> OnReshape;

    LayoutItem() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    Vec2 Size() const { return _size; }
    void Reshape(Vec2 size);

private:
    Vec2 _size{1, 1};
};

/// Lines up those of its active children that have a LayoutItem, rightwards or down from its origin.
class LayoutContainer : public Component {
public:
    /// The inner size has changed.
    Event<> OnChangeContent;

    void Describe(Fields& fields) override;

    Vec2 InnerSize() const { return _innerSize; }
    /// Lines them up now rather than at the end of the frame.
    void Refresh();

private:
    void AfterFrameUpdate() override { Refresh(); }

    Axes _axis = Axes::YAxis;
    float _spacing = 0;
    Vec2 _innerSize{0, 0};
};

} // namespace wisp
