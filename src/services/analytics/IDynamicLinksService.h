#pragma once

#include "engine/base/Event.h"

#include <string>

namespace wisp {

/// Tells of the link through which the app was opened. It need not be bound.
class IDynamicLinksService {
public:
    Event<const std::string&> OnDynamicLinkReceived;

    virtual ~IDynamicLinksService() = default;
};

} // namespace wisp
