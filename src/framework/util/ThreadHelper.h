#pragma once

#include "engine/core/Service.h"

#include <deque>
#include <functional>
#include <mutex>

namespace wisp {

/// Runs actions on the main thread, one a frame, in the order posted.
class ThreadHelper : public ITickable {
public:
    /// From any thread.
    void ExecuteOnMainThread(std::function<void()> action);
    void Tick() override;

private:
    std::mutex _mutex;
    std::deque<std::function<void()>> _tasks;
};

} // namespace wisp
