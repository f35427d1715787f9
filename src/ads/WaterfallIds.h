#pragma once

namespace wisp {

/// The ids under which the ad behaviour reports that a show has failed in every zone.
struct WaterfallIds {
    static constexpr const char* Rewarded = "RewardedWaterfall";
    static constexpr const char* Interstitial = "InterstitialWaterfall";
};

} // namespace wisp
