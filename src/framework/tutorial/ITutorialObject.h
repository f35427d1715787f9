#pragma once

#include "engine/base/Event.h"

namespace wisp {

class Transform;

/// What a hint is about. It sits on the same object as its hint.
class ITutorialObject {
public:
    /// The child has done what the hint would ask for.
    Event<> OnTutorAction;

    virtual ~ITutorialObject() = default;

    /// Whether it can be acted on now.
    virtual bool IsAvailable() const = 0;
    /// What hints point at.
    virtual Transform& TutorialTarget() const = 0;
};

} // namespace wisp
