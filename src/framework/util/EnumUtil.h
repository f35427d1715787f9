#pragma once

#include "engine/base/Enum.h"

#include <algorithm>

namespace wisp::EnumUtil {

/// In ascending order of their numbers, whatever the order declared.
template <NamedEnum E>
std::vector<E> GetValues() {
    std::vector<E> values = EnumValues<E>();
    std::ranges::sort(values);
    return values;
}

} // namespace wisp::EnumUtil
