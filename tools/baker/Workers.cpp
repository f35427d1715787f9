/*
 * Runs a loop's jobs on the calling thread and on helpers, which all draw indices from one
 * counter, while a count of idle cores limits the helpers of all loops together.
 */
#include "Workers.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace wisp {

Workers::Workers() : _idleCores(static_cast<int>(std::thread::hardware_concurrency()) - 1) {}

bool Workers::TakeIdleCore() {
    int idle = _idleCores;
    return idle > 0 && _idleCores.compare_exchange_strong(idle, idle - 1);
}

void Workers::ForEach(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    const auto runNext = [&] {
        // Several threads can pass the loop's test for the last job, so the index is checked again
        // once it is claimed.
        const size_t index = next++;
        try {
            if (index < count)
                job(index);
        } catch (...) {
            std::call_once(failed, [&] { failure = std::current_exception(); });
        }
    };

    std::vector<std::jthread> helpers;
    while (next < count) {
        // One job is left for this thread: three jobs start at most two helpers. Asking again
        // after each job picks up cores that other loops have released.
        while (next + helpers.size() + 1 < count && TakeIdleCore())
            helpers.emplace_back([&] {
                while (next < count)
                    runNext();
                ++_idleCores;
            });
        runNext();
    }
    // This thread only waits from here on, so its core is free for the helpers' own loops.
    ++_idleCores;
    helpers.clear();
    --_idleCores;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace wisp
