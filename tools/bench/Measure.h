#pragma once

#include <functional>
#include <vector>

namespace wisp {

/// Ways to time work that other programs on the machine disturb less than they do a stopwatch.
enum class Timer {
    /// Processor time of the calling thread.
    Thread,
    /// Processor time of all threads, so the software renderer's too.
    Process,
    /// The stopwatch, less the time spent queueing for a processor. Waiting for the disk counts.
    Occupied
};

double Milliseconds(Timer timer, const std::function<void()>& work);
/// The middle of many runs, which a busy machine disturbs far less than their mean.
double MedianMilliseconds(Timer timer, int runs, const std::function<void()>& work);
/// The value that this share of them, from 0 to 1, does not exceed. 0 when there are none.
double Percentile(std::vector<double> values, double share);
double ResidentMebibytes();

inline constexpr double BytesPerMebibyte = 1024 * 1024;

} // namespace wisp
