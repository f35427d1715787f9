#pragma once

#include "framework/ids/MonetizationType.h"

namespace wisp {

/// The monetisation types under which a location may have to be unlocked by watching ads.
constexpr bool PutsAdsFirst(MonetizationType type) {
    using enum MonetizationType;
    return type == AdsPriority || type == CustomPriority2 || type == AdsPriorityInter ||
           type == AdsPriorityReward;
}

} // namespace wisp
