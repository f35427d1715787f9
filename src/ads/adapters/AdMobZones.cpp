/*
 * Loads and shows AdMob banners and full-screen ads, each zone keeping the ad that waits to be
 * shown apart from the one on screen. Load fills the first slot through a callback, Show moves it
 * to the second, and the library's events go on to the adapter. Since a show empties the first
 * slot, a zone needs a new Load before it can show again.
 */
#include "ads/adapters/AdMobZones.h"

#include "ads/mediation/MediationSettings.h"
#include "engine/core/Core.h"
#include "framework/device/DeviceInfo.h"

namespace wisp {

namespace {

template <class Pointer>
void Destroy(Pointer& ad) {
    // The caller's pointer is emptied before Destroy runs, so an event raised during it finds no
    // ad there. A null pointer is left alone.
    if (const Pointer doomed = std::move(ad))
        doomed->Destroy();
}

} // namespace

void AdMobBannerZone::Describe(Fields& fields) {
    fields.Injected(_deviceInfo);
}

void AdMobBannerZone::Load() {
    if (!CheckInitialized() || !_adapter.CheckZoneId(_zoneData, "AdMobBanner"))
        return;
    // Clears only the cached banner; one on screen stays up.
    Dispose();
    const BannerSize size =
        _deviceInfo->DeviceType() == DeviceType::tablet ? BannerSize::Leaderboard : BannerSize::Standard;
    _cachedBanner = _adapter.Library().CreateBanner(
        _zoneData.zoneId, {size, AdMobAdapter::GetBannerPosition(MediationSettings::BannerPosition)});
    _cachedBanner->OnLoaded.Subscribe(this, &AdMobBannerZone::LoadedHandler);
    _cachedBanner->OnLoadFailed.Subscribe(this, &AdMobBannerZone::LoadFailedHandler);
    _cachedBanner->OnContentOpened.Subscribe(this, [this] { _adapter.Clicked(_zoneData, _adType); });
    _cachedBanner->OnContentClosed.Subscribe(this, [this] { _adapter.Closed(_zoneData, _adType); });
    // Set after Dispose, which clears it, and before Load, so that an immediate answer is not
    // overwritten.
    _isLoadingInProgress = true;
    _cachedBanner->Load();
}

void AdMobBannerZone::LoadedHandler() {
    _cachedBanner->Hide();
    _isLoaded = true;
    LoadSucceeded();
}

void AdMobBannerZone::LoadFailedHandler(const std::string& error) {
    Dispose();
    LoadFailed(error);
}

void AdMobBannerZone::Dispose() {
    _isLoaded = _isLoadingInProgress = false;
    Destroy(_cachedBanner);
}

void AdMobBannerZone::Show(Callback<>) {
    if (!IsLoaded())
        return;
    // Hide clears _isShowed, so it must come before the flag is set.
    Hide();
    _isShowed = true;
    // IsLoaded turns false here although _isLoaded stays set, because it also needs _cachedBanner.
    _showedBanner = std::move(_cachedBanner);
    // A view on screen may refresh itself, which says nothing about the next cached one.
    _showedBanner->OnLoaded.Unsubscribe(this);
    _showedBanner->OnLoadFailed.Unsubscribe(this);
    _showedBanner->Show();
    _adapter.Showed(_zoneData, _adType);
}

void AdMobBannerZone::Hide() {
    _isShowed = false;
    Pause(true);
    Destroy(_showedBanner);
}

void AdMobBannerZone::Pause(bool status) {
    if (_showedBanner)
        status ? _showedBanner->Hide() : _showedBanner->Show();
}

void AdMobFullScreenZone::Load() {
    if (!CheckInitialized() ||
        !_adapter.CheckZoneId(_zoneData, IsRewarded() ? "AdMobReward" : "AdMobIntestitial"))
        return;
    _isLoadingInProgress = true;
    if (IsRewarded())
        _adapter.Library().LoadRewarded(_zoneData.zoneId, {this, &AdMobFullScreenZone::LoadHandler});
    else
        _adapter.Library().LoadInterstitial(_zoneData.zoneId, {this, &AdMobFullScreenZone::LoadHandler});
}

void AdMobFullScreenZone::LoadHandler(Ad ad, const std::optional<std::string>& error) {
    if (ad && !error) {
        Dispose();
        _ad = std::move(ad);
        return LoadSucceeded();
    }
    // A failed load leaves an earlier rewarded ad ready to show, but drops an earlier
    // interstitial.
    if (!IsRewarded())
        Dispose();
    LoadFailed(error.value_or(fmt::format("{} ad failed to load.", NameOf(_adType))));
}

void AdMobFullScreenZone::Dispose() {
    Destroy(_ad);
    // Spares the ad on screen, whose close is still to come; once closed, a rewarded one goes here
    // or at the next Show.
    if (!_isShowed)
        Destroy(_shownAd);
}

void AdMobFullScreenZone::Show(const std::string&, Callback<> failedShowCallback) {
    // Comes before the check because ShowFailed calls the callback that BeginShow stores.
    BeginShow(std::move(failedShowCallback));
    if (!_ad)
        return ShowFailed();
    Destroy(_shownAd);
    _shownAd = std::move(_ad);
    _shownAd->OnOpened.Subscribe(this, [this] { _adapter.Showed(_zoneData, _adType); });
    _shownAd->OnReward.Subscribe(this, [this] { _adapter.RewardReceived(_zoneData); });
    _shownAd->OnFailedToOpen.Subscribe(this, [this] {
        EndShow();
        ShowFailed();
    });
    _shownAd->OnClosed.Subscribe(this, [this] {
        EndShow();
        _adapter.Closed(_zoneData, _adType);
    });
    _shownAd->Show();
}

void AdMobFullScreenZone::EndShow() {
    _isShowed = false;
    // A rewarded ad may still have its reward to report.
    if (!IsRewarded())
        Destroy(_shownAd);
}

} // namespace wisp
