#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// A place to drop items on, found through the collider on its object.
template <class T>
class AbstractDragAndDropTarget : public Component {
public:
    /// Whether an item with this id belongs here.
    virtual bool Compare(T id) const = 0;
};

} // namespace wisp
