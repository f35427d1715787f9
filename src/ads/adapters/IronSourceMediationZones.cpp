/*
 * Maps the ironSource library's events and calls onto banner, interstitial and rewarded zones.
 * Each zone subscribes in OnInjected. Load results change the state of every subscribed zone of
 * the kind, while events of an ad on screen pass through ListenIfPresenter and reach the adapter
 * from the presenter alone. Banners and interstitials follow load events for _isLoaded; the
 * rewarded zone follows the library's availability signal.
 */
#include "ads/adapters/IronSourceMediationZones.h"

#include "ads/mediation/MediationSettings.h"

namespace wisp {

namespace {

using AdDetails = IMediatedAdsLibrary::AdDetails;

/// How long a close waits for a reward that comes after it.
constexpr float LateRewardSeconds = 0.05f;

} // namespace

// Designated initialisers must keep the order in which AdInfo declares its fields, so reordering
// them there breaks this function.
AdInfo IronSourceAdInfoExtensions::ToAdInfo(const AdDetails& details) {
    return {.auctionId = details.auctionId,
            .adUnit = details.adUnit,
            .country = details.country,
            .ab = details.ab,
            .segmentName = details.segmentName,
            .adNetwork = details.adNetwork,
            .instanceName = details.instanceName,
            .instanceId = details.instanceId,
            .revenue = details.revenue,
            .precision = details.precision,
            .lifetimeRevenue = details.lifetimeRevenue,
            .encryptedCPM = details.encryptedCpm};
}

template <class Contract>
void IronSourceMediationZone<Contract>::ListenToLoads(AdEvents& events) {
    events.OnLoaded.Subscribe(this, [this](const AdDetails& details) {
        // Set before LoadSucceeded, so that whatever runs from it already sees the zone's new
        // state. The failure handler below keeps the same order.
        _isLoaded = true;
        this->LoadSucceeded(IronSourceAdInfoExtensions::ToAdInfo(details));
    });
    events.OnLoadFailed.Subscribe(this, [this](const std::string& error) {
        _isLoaded = false;
        this->LoadFailed(error);
    });
}

template <class Contract>
void IronSourceMediationZone<Contract>::ListenToShows(AdEvents& events) {
    ListenIfPresenter(events.OnOpened, [this](const AdInfo& adInfo) {
        this->_adapter.Showed(this->_zoneData, this->_adType, adInfo);
    });
    ListenIfPresenter(events.OnClicked, [this](const AdInfo& adInfo) {
        this->_adapter.Clicked(this->_zoneData, this->_adType, adInfo);
    });
    ListenIfPresenter(events.OnShowFailed, [this](const AdInfo& adInfo) { this->ShowFailed(adInfo); });
}

// The presenter is checked when the event arrives, not when the zone subscribes, so one
// subscription serves all later shows. The details are converted only after the check has passed.
template <class Contract>
void IronSourceMediationZone<Contract>::ListenIfPresenter(Event<const AdDetails&>& event,
                                                          std::function<void(const AdInfo&)> handler) {
    event.Subscribe(this, [this, handler = std::move(handler)](const AdDetails& details) {
        if (this->IsPresenter())
            handler(IronSourceAdInfoExtensions::ToAdInfo(details));
    });
}

void IronSourceMediationBannerZone::OnInjected() {
    // A loaded ironSource banner goes on screen by itself, so it is hidden again unless the
    // current presenter is being shown. With no presenter at all it is hidden too. This is
    // subscribed ahead of ListenToLoads: if handlers run in the order of subscription, the hide
    // comes before any show that LoadSucceeded sets off.
    Library().banner.OnLoaded.Subscribe(this, [this] {
        const IAdsZone* presenter = _adapter.Presenter(_adType);
        if (!presenter || !presenter->IsShowed())
            Library().HideBanner();
    });
    ListenToLoads(Library().banner);
    ListenToShows(Library().banner);
}

void IronSourceMediationBannerZone::Load() {
    if (!CheckInitialized() || _isLoaded)
        return;
    _isLoadingInProgress = true;
    Library().LoadBanner({BannerSize::Smart, _adapter.GetBannerPosition(MediationSettings::BannerPosition)},
                         _zoneData.zoneId);
}

void IronSourceMediationBannerZone::Show(Callback<> failedShowCallback) {
    if (!_isLoaded)
        return;
    BeginShow(std::move(failedShowCallback));
    Library().DisplayBanner();
}

void IronSourceMediationBannerZone::Hide() {
    _isShowed = false;
    Library().HideBanner();
}

void IronSourceMediationBannerZone::Pause(bool status) {
    status ? Library().HideBanner() : Library().DisplayBanner();
}

void IronSourceMediationInterstitialZone::OnInjected() {
    ListenToLoads(Library().interstitial);
    ListenToShows(Library().interstitial);
    ListenIfPresenter(Library().interstitial.OnClosed, [this](const AdInfo& adInfo) {
        // Cleared before Closed is reported, so that code reacting to the close finds the zone no
        // longer showing.
        _isShowed = false;
        _adapter.Closed(_zoneData, _adType, adInfo);
    });
}

void IronSourceMediationInterstitialZone::Load() {
    if (!CheckInitialized())
        return;
    _isLoadingInProgress = true;
    Library().LoadInterstitial();
}

void IronSourceMediationInterstitialZone::Show(const std::string&, Callback<> failedShowCallback) {
    if (!IsLoaded())
        return;
    // One show uses up an interstitial. The flag drops before the library is called, so IsLoaded
    // stays false until the next OnLoaded, even if this show fails.
    _isLoaded = false;
    BeginShow(std::move(failedShowCallback));
    Library().ShowInterstitial(_zoneData.zoneId);
}

void IronSourceMediationRewardZone::OnInjected() {
    // The flag follows the library both ways and can turn false without a show. Show does not
    // touch it.
    Library().OnRewardedVideoAvailability.Subscribe(this, [this](bool available) { _isLoaded = available; });
    ListenToShows(Library().rewardedVideo);
    ListenIfPresenter(Library().OnRewarded,
                      [this](const AdInfo& adInfo) { _adapter.RewardReceived(_zoneData, adInfo); });
    ListenIfPresenter(Library().rewardedVideo.OnClosed, [this](const AdInfo& adInfo) {
        _isShowed = false;
        // Without the wait, a reward that arrives just after the close would be reported after
        // Closed. If it comes 0.02 seconds after the close, RewardReceived goes out at 0.02 and
        // Closed at 0.05. The info is captured by value because the handler's reference does not
        // last that long. _isShowed has already dropped by then.
        AfterUnscaled(LateRewardSeconds, [this, adInfo] { _adapter.Closed(_zoneData, _adType, adInfo); });
    });
}

void IronSourceMediationRewardZone::Show(const std::string&, Callback<> failedShowCallback) {
    if (!IsLoaded())
        return;
    BeginShow(std::move(failedShowCallback));
    Library().ShowRewardedVideo();
}

} // namespace wisp
