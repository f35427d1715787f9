#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace wisp {

/// Shares the machine's cores among loops, which may nest.
class Workers {
public:
    Workers();

    /// Runs job(0) to job(count - 1), on other threads too while cores are idle, and waits for all of them.
    /// Throws the first exception that a job threw.
    void ForEach(size_t count, const std::function<void(size_t)>& job);

private:
    bool TakeIdleCore();

    std::atomic<int> _idleCores;
};

} // namespace wisp
