// Preloaded into a program, this kills it at one replacement of a file: the way a flat battery or the
// system's task killer would, with nothing flushed and no handler run.
//
//     WISP_KILL_AT=N          the Nth call of rename, counted over all threads from 1
//     WISP_KILL_AFTER=1       just after that rename instead of just before it
//     WISP_RENAMES=FILE       appends the number of each rename to FILE (to learn how many there are)

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Rename = int (*)(const char*, const char*);

std::atomic<long> renames = 0;

long KillAt() {
    const char* at = std::getenv("WISP_KILL_AT");
    return at ? std::atol(at) : 0;
}

void Record(long number) {
    const char* file = std::getenv("WISP_RENAMES");
    if (!file)
        return;
    const std::string line = std::to_string(number) + "\n";
    const int output = ::open(file, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (output >= 0) {
        [[maybe_unused]] const auto written = ::write(output, line.data(), line.size());
        ::close(output);
    }
}

} // namespace

// The name that the program's calls resolve to.
extern "C" int rename(const char* from, const char* to) {
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    static const long killAt = KillAt();
    static const bool after = std::getenv("WISP_KILL_AFTER") != nullptr;

    const long number = ++renames;
    Record(number);
    if (number == killAt && !after)
        ::kill(::getpid(), SIGKILL);
    const int result = real(from, to);
    if (number == killAt && after)
        ::kill(::getpid(), SIGKILL);
    return result;
}
