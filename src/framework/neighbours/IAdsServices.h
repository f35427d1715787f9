#pragma once

#include "framework/ids/EventAccessType.h"

namespace wisp {

/// The rules for interstitials on the way out of a repair game.
class IAdsServices {
public:
    virtual ~IAdsServices() = default;

    /// How the repair game that is starting was paid for.
    virtual void SetLastGameplayAccessType(EventAccessType accessType) = 0;
    /// Whether an interstitial was requested on the way back to the street.
    virtual bool EndGameAdsShowed() const = 0;

    // Each of these starts loading the street, and answers whether it requested an interstitial too.
    virtual bool ShowEndGameAds() = 0;
    virtual bool ShowBackButtonAds() = 0;
};

} // namespace wisp
