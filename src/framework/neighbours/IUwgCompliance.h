#pragma once

namespace wisp {

/// The compliance mode, which shortens the delay of close buttons and changes the legal pages. It need not
/// be bound.
class IUwgCompliance {
public:
    virtual ~IUwgCompliance() = default;

    virtual bool IsActive() const = 0;
};

} // namespace wisp
