#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace wisp {

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times(static_cast<size_t>(runs));
    std::ranges::generate(times, [&] { return Milliseconds(work); });
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double ResidentMebibytes() {
    long totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

} // namespace wisp
