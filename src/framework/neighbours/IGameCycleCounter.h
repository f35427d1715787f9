#pragma once

namespace wisp {

/// What analytics asks of the saved progress.
class IGameCycleCounter {
public:
    virtual ~IGameCycleCounter() = default;

    /// The sum of `RealCompletedGameCycles` over all locations.
    virtual int TotalRealCompletedGameCycles() const = 0;
};

} // namespace wisp
