#pragma once

#include <filesystem>
#include <functional>

namespace wisp {

/// While it lives, it is asked before the program replaces any file, and decides how that goes.
class WatchedDisk {
public:
    enum class Outcome { Written, DiskFull, ReadOnly };
    /// Gets the temporary file. It may be called on any thread, but on one at a time.
    using Judge = std::function<Outcome(const std::filesystem::path&)>;

    explicit WatchedDisk(Judge judge);
    ~WatchedDisk();
    WatchedDisk(const WatchedDisk&) = delete;
    WatchedDisk& operator=(const WatchedDisk&) = delete;
};

} // namespace wisp
