#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Service.h"

namespace wisp {

WISP_ENUM(HolydayId, None, NewYear);

/// The holiday for which the city is dressed. It is chosen when the app is composed, and never changes.
class HolydayController : public Service {
public:
    explicit HolydayController(HolydayId holydayId) : _holydayId(holydayId) {}

    bool IsNewYear() const { return _holydayId == HolydayId::NewYear; }

private:
    HolydayId _holydayId;
};

} // namespace wisp
