#pragma once

#include "framework/ids/PopupId.h"

#include <algorithm>
#include <array>

namespace wisp {

struct AdvertismentSettings {
    /// While one of these is on top, the banner is away and the idle timer stands at zero.
    static constexpr std::array BannerAutoHidePopupsList{PopupId::Win};
    static constexpr float InterstitialAutoShowTimeInSeconds = 59;
    static constexpr bool ShowInterstitialWithCooldown = true;
    /// Every user counts as a child, whatever age was entered.
    static constexpr bool AlwaysUnderage = true;

    static bool HidesBanner(PopupId popupId) {
        return std::ranges::count(BannerAutoHidePopupsList, popupId) > 0;
    }
};

} // namespace wisp
