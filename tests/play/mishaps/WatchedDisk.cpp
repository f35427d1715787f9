#include "play/mishaps/WatchedDisk.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <mutex>

namespace wisp {
namespace {

// A system call has no other way to find its watcher.
std::mutex judgeMutex;
WatchedDisk::Judge currentJudge;

WatchedDisk::Outcome Ask(const char* file) {
    const std::lock_guard lock(judgeMutex);
    return currentJudge ? currentJudge(file) : WatchedDisk::Outcome::Written;
}

} // namespace

WatchedDisk::WatchedDisk(Judge judge) {
    const std::lock_guard lock(judgeMutex);
    currentJudge = std::move(judge);
}

WatchedDisk::~WatchedDisk() {
    const std::lock_guard lock(judgeMutex);
    currentJudge = nullptr;
}

} // namespace wisp

// The linker sends the program's calls of `open` here, and chooses these names.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker's name for the real `open`
extern "C" int __real_open(const char* file, int flags, ...);

// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker's name for the wrapper
extern "C" int __wrap_open(const char* file, int flags, ...) {
    if (!(flags & O_CREAT))
        return __real_open(file, flags);
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = va_arg(arguments, mode_t);
    va_end(arguments);

    using enum wisp::WatchedDisk::Outcome;
    const auto outcome = wisp::Ask(file);
    if (outcome == ReadOnly) {
        errno = EROFS;
        return -1;
    }
    return outcome == DiskFull ? __real_open("/dev/full", O_WRONLY) : __real_open(file, flags, mode);
}
