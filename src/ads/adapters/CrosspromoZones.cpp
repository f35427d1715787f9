/*
 * Lets a waterfall zone play the game's own cross-promotion ads. The zone holds no ad: it looks
 * one up on each call from its network and kind. The first show subscribes to that ad's click,
 * show and hide events, and from then on they go to the adapter, but only while this zone is the
 * presenter.
 */
#include "ads/adapters/CrosspromoZones.h"

#include "engine/core/Core.h"
#include "kova/crosspromo/CrosspromoController.h"
#include "kova/crosspromo/ads/BackFillAds.h"
#include "kova/crosspromo/ads/CrosspromoAdTypes.h"
#include "kova/crosspromo/ads/FeaturedAds.h"

namespace wisp {

namespace {

// Whatever is neither banner nor interstitial gets the rewarded ad, so a new AdType would land
// there without a compile error.
template <class Source>
AbstractCrosspromoAd& AdOf(Source& source, AdType adType) {
    if (adType == AdType::Banner)
        return source.Banner();
    if (adType == AdType::Interstitial)
        return source.Interstitial();
    return source.Rewarded();
}

} // namespace

template <class Contract>
void CrosspromoZone<Contract>::Describe(Fields& fields) {
    fields.Injected(_crosspromoController);
}

template <class Contract>
AbstractCrosspromoAd& CrosspromoZone<Contract>::Ad() const {
    return this->_zoneData.network == MediationNetwork::CrosspromoFeatured
               ? AdOf(_crosspromoController->Featured(), this->_adType)
               : AdOf(_crosspromoController->BackFill(), this->_adType);
}

template <class Contract>
bool CrosspromoZone<Contract>::IsLoaded() const {
    return Ad().IsLoaded();
}

template <class Contract>
void CrosspromoZone<Contract>::ShowAd(Callback<> failedShowCallback) {
    this->BeginShow(std::move(failedShowCallback));
    // Subscribing comes before Show so that an event raised inside Show still reaches the
    // handlers.
    ListenToAd();
    if (!Ad().Show())
        this->ShowFailed();
}

template <class Contract>
void CrosspromoZone<Contract>::ListenToAd() {
    // The flag is never cleared, so a second show does not subscribe again and report each click
    // twice.
    if (std::exchange(_isSubscribed, true))
        return;
    // The data may list a network twice, and its zones then share the one ad.
    Ad().OnClick.Subscribe(this, [this] {
        if (this->IsPresenter())
            this->_adapter.Clicked(this->_zoneData, this->_adType);
    });
    Ad().OnShow.Subscribe(this, [this] {
        if (this->IsPresenter())
            this->_adapter.Showed(this->_zoneData, this->_adType);
    });
    Ad().OnHide.Subscribe(this, &CrosspromoZone::HideHandler);
}

template <class Contract>
void CrosspromoZone<Contract>::HideHandler(bool success) {
    if (!this->IsPresenter())
        return;
    // A banner counts as shown until the mediation hides it.
    if (this->_adType != AdType::Banner)
        this->_isShowed = false;
    // With success true the reward goes out first and Closed after it; with false there is only
    // Closed.
    if (this->_adType == AdType::Rewarded && success)
        this->_adapter.RewardReceived(this->_zoneData);
    this->_adapter.Closed(this->_zoneData, this->_adType);
}

// The member bodies live in this source file, so each contract in use must be instantiated here or
// its zones fail to link.
template class CrosspromoZone<IBannerZone>;
template class CrosspromoZone<IFullScreenZone>;

void CrosspromoBannerZone::Hide() {
    // HideHandler leaves the flag set for a banner, so it has to be cleared here.
    _isShowed = false;
    dynamic_cast<ICrosspromoBanner&>(Ad()).Hide();
}

void CrosspromoBannerZone::Pause(bool status) {
    _crosspromoController->Banner().Pause(status);
}

} // namespace wisp
