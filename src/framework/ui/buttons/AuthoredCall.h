#pragma once

#include "engine/base/Handle.h"

#include <string>

namespace wisp {

class Fields;
class Object;

/// A call written in a template: { "target": "Panel", "method": "SetActive", "state": false }.
/// Every object answers "SetActive"; other methods are offered by its components that are ICallTargets.
struct AuthoredCall {
    Handle<Object> target;
    std::string method;
    /// The argument of a method that takes a switch.
    bool state = true;
    /// The argument of a method that takes a number.
    float value = 0;

    void Describe(Fields& fields);
    /// Does nothing once the target is gone. Throws a ContentError when nothing there has the method.
    void Invoke() const;
};

class ICallTarget {
public:
    virtual ~ICallTarget() = default;

    /// False when it has no such method.
    virtual bool Call(const AuthoredCall& call) = 0;
};

} // namespace wisp
