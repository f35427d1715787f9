#pragma once

#include "engine/base/Event.h"
#include "engine/device/ads/BannerShape.h"

#include <optional>
#include <string>
#include <vector>

namespace wisp {

WISP_ENUM(AdUnit, BANNER, INTERSTITIAL, REWARDED_VIDEO);

/// The client library of an ad network that mediates by itself, and holds one ad of each kind for the whole
/// app. Every event comes on the main thread in a later frame.
class IMediatedAdsLibrary {
public:
    /// What it tells of the ad that an event concerns.
    struct AdDetails {
        std::string auctionId, adUnit, country, ab, segmentName, adNetwork, instanceName, instanceId;
        std::optional<double> revenue;
        std::string precision;
        std::optional<double> lifetimeRevenue;
        std::string encryptedCpm;
    };

    struct AdEvents {
        Event<const AdDetails&> OnLoaded;
        /// With the error's description.
        Event<const std::string&> OnLoadFailed;
        Event<const AdDetails&> OnClicked;
        // A banner raises none of these.
        Event<const AdDetails&> OnOpened;
        Event<const AdDetails&> OnShowFailed;
        Event<const AdDetails&> OnClosed;
    };

    Event<> OnInitialized;
    AdEvents banner;
    AdEvents interstitial;
    /// The library loads these unasked, so their load events are never raised.
    AdEvents rewardedVideo;
    Event<bool> OnRewardedVideoAvailability;
    /// May come just after the video has closed.
    Event<const AdDetails&> OnRewarded;

    virtual ~IMediatedAdsLibrary() = default;

    virtual std::string PluginVersion() const = 0;

    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;
    virtual void LaunchTestSuite() = 0;

    /// It appears as soon as it has loaded, unless it is hidden by then.
    virtual void LoadBanner(BannerShape shape, const std::string& placement) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void ShowRewardedVideo() = 0;
};

} // namespace wisp
