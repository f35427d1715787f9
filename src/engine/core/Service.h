#pragma once

#include "engine/core/Behaviour.h"

namespace wisp {

/// A behaviour that a container makes and that sits on no object. Its fields are not set yet in its
/// constructor; work that needs them goes into OnInjected or Initialize.
class Service : public Behaviour {};

// The hooks that a container calls on whatever is bound in it, lowest priority first.

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Called in the reverse order, while every service still exists.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace wisp
