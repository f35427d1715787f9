#pragma once

#include "ads/adapters/AbstractAdsZone.h"
#include "ads/adapters/AdMobAdapter.h"
#include "engine/device/ads/IDirectAdsLibrary.h"

namespace wisp {

class DeviceInfo;

/// Holds up to two views: the one on screen, and one loaded for the next rotation.
class AdMobBannerZone : public AbstractAdsZone<AdMobAdapter, IBannerZone> {
public:
    using AbstractAdsZone::AbstractAdsZone;

    void Describe(Fields& fields) override;

    bool IsLoaded() const override { return _cachedBanner && _isLoaded; }
    void Load() override;
    void Dispose() override;
    void Show(Callback<> failedShowCallback) override;
    void Hide() override;
    void Pause(bool status) override;

private:
    void LoadedHandler();
    void LoadFailedHandler(const std::string& error);

    DeviceInfo* _deviceInfo = nullptr;
    std::unique_ptr<IDirectAdsLibrary::BannerView> _cachedBanner;
    std::unique_ptr<IDirectAdsLibrary::BannerView> _showedBanner;
    bool _isLoaded = false;
};

/// The ad on screen is kept apart from the loaded one. The caching loop runs on behind an ad, and a load that
/// replaced or destroyed that ad would lose its close, which is what gives the game its sound back.
class AdMobFullScreenZone : public AbstractAdsZone<AdMobAdapter, IFullScreenZone> {
public:
    using AbstractAdsZone::AbstractAdsZone;

    bool IsLoaded() const override { return _ad && _ad->CanShow(); }
    void Load() override;
    void Dispose() override;
    void Show(const std::string& tag, Callback<> failedShowCallback) override;

private:
    using Ad = std::shared_ptr<IDirectAdsLibrary::FullScreenAd>;

    bool IsRewarded() const { return _adType == AdType::Rewarded; }
    void LoadHandler(Ad ad, const std::optional<std::string>& error);
    void EndShow();

    Ad _ad;
    Ad _shownAd;
};

class AdMobInterstitialZone : public AdMobFullScreenZone {
public:
    using AdMobFullScreenZone::AdMobFullScreenZone;
};

class AdMobRewardZone : public AdMobFullScreenZone {
public:
    using AdMobFullScreenZone::AdMobFullScreenZone;
};

} // namespace wisp
