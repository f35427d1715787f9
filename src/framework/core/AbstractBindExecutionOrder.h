#pragma once

namespace wisp {

class Container;

/// Says which services start and tick before or after the others.
class AbstractBindExecutionOrder {
public:
    virtual ~AbstractBindExecutionOrder() = default;

    virtual void BindExecutionOrder(Container& container) const = 0;
};

} // namespace wisp
