#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <vector>

namespace wisp {

/// The value at `t` of a curve through values that are spread evenly from 0 to 1.
template <class T>
T RampAt(const std::vector<T>& values, float t, T whenEmpty) {
    if (values.empty())
        return whenEmpty;
    const size_t last = values.size() - 1;
    const float place = Clamp01(t) * static_cast<float>(last);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, last)], place - static_cast<float>(index));
}

} // namespace wisp
