#pragma once

#include "engine/base/Owner.h"
#include "engine/time/Routine.h"

#include <vector>

namespace wisp {

/// Runs all routines, in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    /// Runs the routine up to its first wait at once, and on from there for as long as the owner lives.
    Task Start(const Owner& owner, Routine routine);

    void Update(bool endOfFrame);
    /// Frees the routines that have ended, with their local variables. Not from inside a routine.
    void Sweep();

private:
    void Run(TaskState& task, bool endOfFrame);

    const Clock& _clock;
    std::vector<std::shared_ptr<TaskState>> _tasks;
};

} // namespace wisp
