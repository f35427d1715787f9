#pragma once

#include "engine/base/Enum.h"
#include "framework/json/DefaultUnknownEnumConverter.h"

namespace wisp {

/// Set remotely for each language; decides how often ads are shown and what they open.
WISP_ENUM(MonetizationType, Unknown, AdsPriority, SubPriority, NoAds, TeacherApproved, CustomPriority1,
          CustomPriority2, AdsPriorityInter = 10, AdsPriorityReward);

constexpr DefaultUnknownEnumConverter JsonConverterOf(MonetizationType) {
    return {};
}

} // namespace wisp
