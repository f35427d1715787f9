#pragma once

#include "kova/crosspromo/AdsShowingCounters.h"
#include "kova/crosspromo/ads/AbstractCrosspromoController.h"

namespace wisp {

/// Promotes the one app that the maker features, within the server's limits, and only from the cache.
class AbstractFeatureAd : public AbstractCrosspromoAd {
public:
    explicit AbstractFeatureAd(AbstractCrosspromoAdType& kind)
        : AbstractCrosspromoAd(kind, wisp::MediationNetwork::CrosspromoFeatured) {}

    void Refresh(const FeaturedLocalizationData& localizationData);
    bool IsLoaded() const override;
    bool Show() override;

private:
    void ClickHandler() override;

    FeaturedLocalizationData _localizationData;
    std::string _specialLink;
    /// None unless the entry has settings for this type of ad.
    std::optional<AdsShowingCounters> _counters;
};

class FeaturedBanner : public CrosspromoBannerAd<AbstractFeatureAd> {
public:
    using CrosspromoBannerAd::CrosspromoBannerAd;
};

class FeaturedInterstitial : public AbstractFeatureAd {
public:
    using AbstractFeatureAd::AbstractFeatureAd;
};

class FeaturedRewarded : public AbstractFeatureAd {
public:
    using AbstractFeatureAd::AbstractFeatureAd;
};

class FeaturedController
    : public AbstractCrosspromoController<FeaturedBanner, FeaturedInterstitial, FeaturedRewarded> {
public:
    using AbstractCrosspromoController::AbstractCrosspromoController;
};

} // namespace wisp
