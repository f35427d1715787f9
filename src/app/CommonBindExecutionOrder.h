#pragma once

#include "framework/core/AbstractBindExecutionOrder.h"

namespace wisp {

/// The services that the others rely on when they start.
class CommonBindExecutionOrder : public AbstractBindExecutionOrder {
public:
    void BindExecutionOrder(Container& container) const override;
};

} // namespace wisp
