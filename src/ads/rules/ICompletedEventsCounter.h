#pragma once

#include "framework/ids/LocationId.h"

namespace wisp {

/// What the end-of-game rule asks of the saved progress.
class ICompletedEventsCounter {
public:
    virtual ~ICompletedEventsCounter() = default;

    /// The regular events won in this location; 0 for one without a record.
    virtual int RealCompletedGameEvents(LocationId locationId) const = 0;
};

} // namespace wisp
