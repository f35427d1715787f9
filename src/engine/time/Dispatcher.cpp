/*
 * Queues actions under a lock and runs them in the order of posting.
 */
#include "engine/time/Dispatcher.h"

namespace wisp {

void Dispatcher::Post(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _posted.push_back(std::move(action));
}

void Dispatcher::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        // The actions run outside the lock, so one may post another, which waits for the next run.
        const std::lock_guard lock(_mutex);
        actions.swap(_posted);
    }
    for (const auto& action : actions)
        action();
}

} // namespace wisp
