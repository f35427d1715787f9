/*
 * Declares the two cross-promotion networks and the zones that show their ads. The adapters differ
 * only in the network they report, and the network in the zone data decides which source of ads a
 * zone draws on, so both can use the same zone classes. CrosspromoZone holds the common behaviour,
 * and the two classes derived from it fit that to the Show signatures of their contracts.
 */
#pragma once

#include "ads/adapters/AbstractAdsZone.h"

namespace wisp {

class AbstractCrosspromoAd;
class CrosspromoController;

class BackFillAdapter : public AbstractMediationNetworkAdapter {
public:
    MediationNetwork Network() const override { return MediationNetwork::CrosspromoBackFill; }
};

class FeaturedAdapter : public AbstractMediationNetworkAdapter {
public:
    MediationNetwork Network() const override { return MediationNetwork::CrosspromoFeatured; }
};

/// Wraps the cross-promotion ad of its network and kind. That loads by itself, so Load only says whether it
/// has.
template <class Contract>
class CrosspromoZone : public AbstractAdsZone<AbstractMediationNetworkAdapter, Contract> {
public:
    using AbstractAdsZone<AbstractMediationNetworkAdapter, Contract>::AbstractAdsZone;

    void Describe(Fields& fields) override;

    bool IsLoaded() const override;
    // One of the two events is raised before Load returns, so a caller has to subscribe
    // beforehand.
    void Load() override { IsLoaded() ? this->OnLoad() : this->OnFailedLoad(); }

protected:
    AbstractCrosspromoAd& Ad() const;
    void ShowAd(Callback<> failedShowCallback);

    // Ad() dereferences this without a check, so the zone can be used only after injection.
    CrosspromoController* _crosspromoController = nullptr;

private:
    void ListenToAd();
    void HideHandler(bool success);

    // Kept per zone, not per ad: zones that share an ad each have a subscription of their own.
    bool _isSubscribed = false;
};

class CrosspromoBannerZone : public CrosspromoZone<IBannerZone> {
public:
    using CrosspromoZone::CrosspromoZone;

    void Show(Callback<> failedShowCallback) override { ShowAd(std::move(failedShowCallback)); }
    void Hide() override;
    void Pause(bool status) override;
};

class CrosspromoFullScreenZone : public CrosspromoZone<IFullScreenZone> {
public:
    using CrosspromoZone::CrosspromoZone;

    // The tag is dropped, because ShowAd has no use for one.
    void Show(const std::string&, Callback<> failedShowCallback) override {
        ShowAd(std::move(failedShowCallback));
    }
};

using BackFillBannerZone = CrosspromoBannerZone;
using BackFillInterstitialZone = CrosspromoFullScreenZone;
using BackFillRewardedZone = CrosspromoFullScreenZone;
using FeaturedBannerZone = CrosspromoBannerZone;
using FeaturedInterstitialZone = CrosspromoFullScreenZone;
using FeaturedRewardZone = CrosspromoFullScreenZone;

} // namespace wisp
