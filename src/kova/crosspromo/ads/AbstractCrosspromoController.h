#pragma once

#include "engine/core/Container.h"
#include "kova/crosspromo/CrosspromoController.h"
#include "kova/crosspromo/ads/AbstractCrosspromoAd.h"
#include "kova/crosspromo/ads/CrosspromoAdTypes.h"

namespace wisp {

/// One source of promoted apps, with its ad of each type.
template <class BannerAd, class InterstitialAd, class RewardedAd>
class AbstractCrosspromoController {
public:
    AbstractCrosspromoController(Container& container, const CrosspromoController& kinds)
        : _banner(container.Create<BannerAd>(kinds.Banner())),
          _interstitial(container.Create<InterstitialAd>(kinds.Interstitial())),
          _rewarded(container.Create<RewardedAd>(kinds.Rewarded())) {}

    BannerAd& Banner() const { return *_banner; }
    InterstitialAd& Interstitial() const { return *_interstitial; }
    RewardedAd& Rewarded() const { return *_rewarded; }

    /// A list with no entry for the language, and no default one, changes nothing.
    template <class Entry>
    void Refresh(const PerLanguage<Entry>& list, std::string_view languageCode) {
        if (const Entry* entry = list.For(languageCode)) {
            _banner->Refresh(*entry);
            _interstitial->Refresh(*entry);
            _rewarded->Refresh(*entry);
        }
    }

private:
    std::unique_ptr<BannerAd> _banner;
    std::unique_ptr<InterstitialAd> _interstitial;
    std::unique_ptr<RewardedAd> _rewarded;
};

/// Makes a source's ad its banner.
template <class Ad>
class CrosspromoBannerAd : public Ad, public ICrosspromoBanner {
public:
    explicit CrosspromoBannerAd(CrosspromoBanner& kind) : Ad(kind), _bannerKind(kind) {}

    void Hide() override { _bannerKind.Hide(); }

private:
    CrosspromoBanner& _bannerKind;
};

} // namespace wisp
