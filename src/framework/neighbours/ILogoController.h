#pragma once

#include "engine/base/Event.h"

namespace wisp {

/// Shows the start-up windows of the logo scene, one after the other.
class ILogoController {
public:
    Event<> OnEnd;

    virtual ~ILogoController() = default;

    virtual void StartLogoCycle() = 0;
};

} // namespace wisp
