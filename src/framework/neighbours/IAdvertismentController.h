#pragma once

#include "engine/base/Event.h"
#include "framework/ids/AdType.h"

#include <string>

namespace wisp {

/// The ad layer as the game sees it. The first argument of each event is the id of the ad's zone.
class IAdvertismentController {
public:
    /// With the tag that the ad was shown under.
    Event<const std::string&, AdType, const std::string&> OnShowed;
    /// With the tag that the ad was shown under.
    Event<const std::string&, const std::string&> OnRewardRecieved;
    Event<const std::string&, AdType> OnClosed;

    virtual ~IAdvertismentController() = default;

    virtual bool IsAvailable(AdType adType) const = 0;
    /// Does nothing while ads are disabled or none is loaded.
    virtual void Show(AdType adType, const std::string& tag) = 0;
    /// Shows a rewarded ad, or else an interstitial. `callback` runs when an interstitial closes, or a
    /// rewarded ad that has paid; `failedCallback` when one closes unpaid, or no ad could be shown: none was
    /// ready, or the ones that were failed to open. For that last case `unshownCallback` runs instead, when
    /// it is given.
    virtual void ShowRewardThenInterstitial(const std::string& tag, Callback<> callback,
                                            Callback<> failedCallback = {},
                                            Callback<> unshownCallback = {}) = 0;
};

class IAdvertismentBannerController {
public:
    virtual ~IAdvertismentBannerController() = default;

    /// Starts the banners, once in a run.
    virtual void Show() = 0;
};

} // namespace wisp
