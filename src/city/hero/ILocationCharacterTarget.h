#pragma once

#include "framework/ids/LocationEventLauchType.h"

namespace wisp {

class Transform;

/// Something in the street that the hero walks to and starts: the phone, a spot or a decoration.
class ILocationCharacterTarget {
public:
    static constexpr float DefaultOffset = 4;

    virtual ~ILocationCharacterTarget() = default;

    virtual int Priority() const = 0;
    /// It can be used now.
    virtual bool IsActive() const = 0;
    virtual bool InCamera() const = 0;
    virtual Transform& MoveTarget() const = 0;
    /// How far beside its MoveTarget the hero stops.
    virtual float Offset() const = 0;
    /// The target decides whether it may start.
    virtual void LaunchEvent(LocationEventLauchType launchType) = 0;
};

} // namespace wisp
