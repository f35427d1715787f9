#pragma once

#include "kova/crosspromo/ads/AbstractCrosspromoController.h"
#include "kova/crosspromo/ads/BackFillWaterafall.h"

namespace wisp {

/// Promotes the apps of the back-fill list in turn. With the built-in creative to fall back on, the banner
/// and the interstitial are loaded whenever back-fill is switched on.
class AbstractBackFillAd : public AbstractCrosspromoAd {
public:
    explicit AbstractBackFillAd(AbstractCrosspromoAdType& kind)
        : AbstractCrosspromoAd(kind, wisp::MediationNetwork::CrosspromoBackFill) {}

    void Refresh(const BackFillLocalizationData& localizationData);
    bool IsLoaded() const override;
    bool Show() override;

protected:
    bool IsReady(std::string_view bundleId) const;

    /// None before the first refresh.
    std::optional<BackFillWaterafall> _backFillWaterfall;
};

class BackFillBanner : public CrosspromoBannerAd<AbstractBackFillAd> {
public:
    using CrosspromoBannerAd::CrosspromoBannerAd;
};

class BackFillInterstitial : public AbstractBackFillAd {
public:
    using AbstractBackFillAd::AbstractBackFillAd;
};

/// Loaded only while an app's video is in the cache.
class BackFillRewarded : public AbstractBackFillAd {
public:
    using AbstractBackFillAd::AbstractBackFillAd;

    bool IsLoaded() const override;
};

class BackFillController
    : public AbstractCrosspromoController<BackFillBanner, BackFillInterstitial, BackFillRewarded> {
public:
    using AbstractCrosspromoController::AbstractCrosspromoController;
};

} // namespace wisp
