#pragma once

#include "engine/core/Component.h"
#include "framework/ui/scroll/Axes.h"

namespace wisp {

class UIItem;

/// Shows a value from 0 to 1 by its `thumb`, which travels `length` units rightwards or down from the bar's
/// origin. With a UIItem on its object, it follows the finger that presses it.
class ScrollBar : public Component {
public:
    /// The player has moved it.
    Event<> OnScroll;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Raises no event.
    void SetValue(float value);
    /// One step forwards (1) or backwards (-1).
    void Step(int direction) { ScrollTo(_value + static_cast<float>(direction) * _step); }

private:
    void OnCreate() override;
    void FrameUpdate() override;
    void ScrollTo(float value);

    Handle<Transform> _thumb;
    Axes _scrollAxes = Axes::YAxis;
    float _length = 1;
    float _step = 0.1f;
    Handle<UIItem> _item;
    float _value = 0;
};

} // namespace wisp
