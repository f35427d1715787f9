#pragma once

#include "engine/base/Enum.h"
#include "framework/json/DefaultUnknownEnumConverter.h"

namespace wisp {

/// Carried by every ad call and ad event.
WISP_ENUM(AdType, Unknown, Banner, Interstitial, Rewarded);

constexpr DefaultUnknownEnumConverter JsonConverterOf(AdType) {
    return {};
}

} // namespace wisp
