#pragma once

#include "framework/ids/AdType.h"
#include "framework/ids/BannerPosition.h"

#include <string_view>

namespace wisp {

struct MediationWaterfallSettings {
    /// A run stops once this many zones hold an ad.
    int cachedZonesCount;
    bool autoCacheEnabled;
};

struct MediationSettings {
    static constexpr bool DisableCacheOnDisableAds = false;
    static constexpr bool IsCoppaUsingForRequests = true;
    static constexpr wisp::BannerPosition BannerPosition = wisp::BannerPosition::Bottom;

    /// The three kinds of ad have the same.
    static constexpr MediationWaterfallSettings WaterfallsSettings(AdType) {
        return {.cachedZonesCount = 2, .autoCacheEnabled = true};
    }
};

namespace Mediation {

struct Consts {
    // How many seconds one step of a waterfall waits for its zone.
    static constexpr float BannerTimeout = 5;
    static constexpr float InterstitialTimeout = 10;
    static constexpr float RewardTimeout = 10;
    static constexpr std::string_view Version = "2.0.2(250220)";
};

} // namespace Mediation

} // namespace wisp
