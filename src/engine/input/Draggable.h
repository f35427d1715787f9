#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Input;
class UIItem;

/// While enabled, moves its object with the finger that presses the object's UIItem.
class Draggable : public Component {
public:
    Draggable() { SkipUpdates(); }

    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void Follow();

    Input* _input = nullptr;
    Handle<UIItem> _item;
    /// From the finger to the object, while it is held.
    std::optional<Vec2> _grip;
};

} // namespace wisp
