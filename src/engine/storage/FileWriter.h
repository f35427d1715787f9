#pragma once

#include "engine/base/Callback.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace wisp {

/// Replaces files whole on a thread of its own, so that no frame waits for the disk. Replacements land in
/// the order that they were asked for: a file written after another is never on the disk before it.
///
/// A request for a file whose previous request is the last one waiting takes its place, as only the newest
/// bytes matter. Each replacement is as safe as ReplaceFile, and a failure is logged. Main thread only.
class FileWriter {
public:
    /// Gets whether the bytes reached the disk, on the main thread, from Deliver.
    using Done = Callback<bool>;

    FileWriter();
    /// Waits for every replacement that was asked for.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Replace(std::filesystem::path file, std::string bytes, Done done = {});
    /// The newest bytes asked for that may not be on the disk yet: what a read of the file must see.
    std::optional<std::string> Pending(const std::filesystem::path& file) const;
    /// Nothing waiting, nothing being written.
    bool IsIdle() const;
    /// Returns when every replacement asked for is done. Their outcomes wait for Deliver.
    void Wait() const;
    /// Tells the owners of finished replacements how they went.
    void Deliver();

private:
    struct Request {
        uint64_t number;
        std::filesystem::path file;
        std::string bytes;
    };
    struct Outcome {
        uint64_t number;
        bool written;
    };

    void Run();

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::deque<Request> _waiting;
    std::optional<Request> _writing;
    std::vector<Outcome> _finished;
    bool _stopping = false;

    // Only the main thread touches these, as a callback's lifetime may be watched only there.
    uint64_t _lastNumber = 0;
    std::map<uint64_t, std::vector<Done>> _owed;

    std::thread _thread;
};

} // namespace wisp
