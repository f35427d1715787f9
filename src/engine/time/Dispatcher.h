#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace wisp {

/// Carries actions to the start of the main thread's next frame.
class Dispatcher {
public:
    /// From any thread. On the main thread, pass a Callback so that the action ends with its owner.
    void Post(std::function<void()> action);
    void RunPosted();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
};

} // namespace wisp
