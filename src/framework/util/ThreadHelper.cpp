/*
 * A mutex guards the queue that ExecuteOnMainThread fills; Tick takes the oldest action out under
 * the lock and runs it after unlocking.
 */
#include "framework/util/ThreadHelper.h"

namespace wisp {

void ThreadHelper::ExecuteOnMainThread(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(action));
}

void ThreadHelper::Tick() {
    std::unique_lock lock(_mutex);
    if (_tasks.empty())
        return;
    const std::function<void()> action = std::move(_tasks.front());
    _tasks.pop_front();
    // The action may post again.
    lock.unlock();
    action();
}

} // namespace wisp
