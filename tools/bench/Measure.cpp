/*
 * Reads clocks and memory counts from the kernel, and turns repeated readings into medians and
 * percentiles. A span is the difference of two readings of one timer, both taken on the calling
 * thread, since two of the three timers belong to that thread alone.
 */
#include "Measure.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <unistd.h>

namespace wisp {
namespace {

constexpr double NanosecondsPerMillisecond = 1e6;

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1000 +
           static_cast<double>(time.tv_nsec) / NanosecondsPerMillisecond;
}

/// 0 where the kernel keeps no count.
double QueuedMilliseconds() {
    // The second number is the thread's time in the run queue, in nanoseconds. A file that cannot
    // be read leaves both at 0, and Occupied is then a plain stopwatch.
    double running = 0, queued = 0;
    std::ifstream("/proc/thread-self/schedstat") >> running >> queued;
    return queued / NanosecondsPerMillisecond;
}

double Read(Timer timer) {
    if (timer != Timer::Occupied)
        return Read(timer == Timer::Thread ? CLOCK_THREAD_CPUTIME_ID : CLOCK_PROCESS_CPUTIME_ID);
    // The two readings belong together only if the thread kept its processor between them.
    while (true) {
        const double queued = QueuedMilliseconds(), now = Read(CLOCK_MONOTONIC);
        // Any queueing since the first reading raises the count, and the pair is taken again.
        if (queued == QueuedMilliseconds())
            return now - queued;
    }
}

} // namespace

double Milliseconds(Timer timer, const std::function<void()>& work) {
    const double start = Read(timer);
    work();
    return Read(timer) - start;
}

double MedianMilliseconds(Timer timer, int runs, const std::function<void()>& work) {
    std::vector<double> times(static_cast<size_t>(runs));
    std::ranges::generate(times, [&] { return Milliseconds(timer, work); });
    return Percentile(std::move(times), 0.5);
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    // The index is cut to a whole number: 10 values at 0.99 give 8.91, so index 8, the second
    // largest. A share outside 0 to 1 would point outside the values.
    const auto nth = values.begin() + static_cast<long>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, nth);
    return *nth;
}

double ResidentMebibytes() {
    long totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The kernel counts in pages: 25600 pages of 4096 bytes are 100 MiB.
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / BytesPerMebibyte;
}

} // namespace wisp
