/*
 * Numbers the ad sources in bands: 0 to 2 for unknown and cross-promotion, 10 to 15 for networks,
 * 100 and 101 for mediation.
 */
#pragma once

#include "engine/base/Enum.h"
#include "framework/json/DefaultUnknownEnumConverter.h"

namespace wisp {

/// Where an ad comes from.
WISP_ENUM(MediationNetwork, Unknown, CrosspromoBackFill, CrosspromoFeatured, Yandex = 10, AdMob, UnityAds,
          IronSource, Kidoz, Vungle, IronSourceMediation = 100, AdMobMediation);

constexpr DefaultUnknownEnumConverter JsonConverterOf(MediationNetwork) {
    return {};
}

} // namespace wisp
