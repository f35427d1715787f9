#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// Its object's descendants show, and take touches, only inside an upright rectangle. Clips within clips both
/// apply.
class Clip : public Component {
public:
    Clip() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    const Rect& LocalRect() const { return _rect; }
    void SetLocalRect(const Rect& rect) { _rect = rect; }
    /// Its rectangle in the world, less what lies outside `outer`.
    Rect Within(const std::optional<Rect>& outer) const;

    /// The part of the world that this object is clipped to by its ancestors, if it is.
    static std::optional<Rect> Over(const Object& object);

private:
    Rect _rect;
    /// What the rectangle moves with, where that is not the clip's own object: a sliding mask.
    Handle<Transform> _mask;
};

} // namespace wisp
