#pragma once

#include <string>

namespace wisp {

/// A service that the debug panel lists with its version.
class IVersionHolder {
public:
    virtual ~IVersionHolder() = default;

    virtual std::string Name() const = 0;
    virtual std::string Version() const = 0;
};

} // namespace wisp
