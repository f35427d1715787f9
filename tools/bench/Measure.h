#pragma once

#include <functional>

namespace wisp {

double Milliseconds(const std::function<void()>& work);
/// The middle of many runs, which a busy machine disturbs far less than their mean.
double MedianMilliseconds(int runs, const std::function<void()>& work);
double ResidentMebibytes();

} // namespace wisp
