/*
 * Passes file replacements from the main thread to a single worker and brings the outcomes back.
 * Replace queues a request, Run writes the requests one at a time from the front, and Deliver
 * calls the callbacks owed for each finished number. The mutex guards the queue, the request in
 * flight, the outcomes and the stop flag; the callbacks stay outside it.
 */
#include "engine/storage/FileWriter.h"

#include "engine/base/Files.h"

#include <algorithm>

namespace wisp {

// The thread is declared last, so the members that Run uses exist before it starts.
FileWriter::FileWriter() : _thread(&FileWriter::Run, this) {}

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void FileWriter::Replace(std::filesystem::path file, std::string bytes, Done done) {
    uint64_t number = 0;
    {
        const std::lock_guard lock(_mutex);
        // Only the last request may be merged. With A, B, A asked for, updating the first A would
        // put its new bytes on the disk before B.
        if (!_waiting.empty() && _waiting.back().file == file) {
            _waiting.back().bytes = std::move(bytes);
            number = _waiting.back().number;
        } else {
            number = ++_lastNumber;
            _waiting.push_back({number, std::move(file), std::move(bytes)});
        }
    }
    _changed.notify_all();
    // Merged requests share a number, so all their callbacks hear the one outcome.
    std::vector<Done>& owed = _owed[number];
    if (done)
        owed.push_back(std::move(done));
}

std::optional<std::string> FileWriter::Pending(const std::filesystem::path& file) const {
    const std::lock_guard lock(_mutex);
    // The newest request for the file is the one that will stand.
    const auto newest = std::find_if(_waiting.rbegin(), _waiting.rend(),
                                     [&](const Request& request) { return request.file == file; });
    if (newest != _waiting.rend())
        return newest->bytes;
    if (_writing && _writing->file == file)
        return _writing->bytes;
    return std::nullopt;
}

bool FileWriter::IsIdle() const {
    const std::lock_guard lock(_mutex);
    return _waiting.empty() && !_writing;
}

void FileWriter::Wait() const {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
}

void FileWriter::Deliver() {
    std::vector<Outcome> finished;
    {
        const std::lock_guard lock(_mutex);
        finished.swap(_finished);
    }
    // The lock is released by now, so a callback may call Replace or Pending without a deadlock.
    for (const auto& [number, written] : finished) {
        const auto owed = _owed.extract(number);
        if (owed)
            for (const Done& done : owed.mapped())
                done(written);
    }
}

void FileWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
        // Stopping counts only once the queue is empty, so the destructor's join waits for the
        // remaining writes.
        if (_waiting.empty())
            return;
        _writing = std::move(_waiting.front());
        _waiting.pop_front();
        lock.unlock();
        // Only this thread changes the request in flight, so it needs no lock to read it.
        const bool written = ReplaceFile(_writing->file, _writing->bytes);
        lock.lock();
        // The outcome is stored under the same lock that clears the request, so Deliver finds it
        // as soon as Wait returns.
        _finished.push_back({_writing->number, written});
        _writing.reset();
        _changed.notify_all();
    }
}

} // namespace wisp
