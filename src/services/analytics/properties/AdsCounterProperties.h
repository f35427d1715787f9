/*
 * Provides a counting base class and three properties that differ only in the id and the ad type
 * they pass to its constructor. Subscribing, filtering, saving and sending all happen in the base.
 */
#pragma once

#include "framework/core/SerializedPrefs.h"
#include "framework/ids/AdType.h"
#include "services/analytics/properties/AbstractAnalyticsUserProperty.h"

namespace wisp {

class IAdvertismentController;

/// How many ads of one type were ever shown on this device, not counting the maker's own.
class AbstractAdsCounterProperty : public AbstractAnalyticsUserProperty {
public:
    void Describe(Fields& fields) override;
    void Init() override;

protected:
    AbstractAdsCounterProperty(AnalyticsUserPropertyId property, AdType adType);

private:
    // Called for shows of every type, so it filters by _adType itself; the tag plays no part in
    // the count.
    void OnShowed(const std::string& adBehaviorId, AdType adType, const std::string& tag);

    AdType _adType;
    // Saved under a key made from the property's name, so the three counters stay apart.
    SerializedPrefsInt _counter;
    IAdvertismentController* _advertismentController = nullptr;
};

class BannerCounterProperty : public AbstractAdsCounterProperty {
public:
    BannerCounterProperty()
        : AbstractAdsCounterProperty(AnalyticsUserPropertyId::BannersPerUser, AdType::Banner) {}
};

class InterstitialCounterProperty : public AbstractAdsCounterProperty {
public:
    InterstitialCounterProperty()
        : AbstractAdsCounterProperty(AnalyticsUserPropertyId::InterstitialsPerUser, AdType::Interstitial) {}
};

class RewardCounterProperty : public AbstractAdsCounterProperty {
public:
    RewardCounterProperty()
        : AbstractAdsCounterProperty(AnalyticsUserPropertyId::RewardsPerUser, AdType::Rewarded) {}
};

} // namespace wisp
