#pragma once

#include "engine/base/Event.h"
#include "engine/device/ads/BannerShape.h"

#include <memory>
#include <optional>
#include <string>

namespace wisp {

/// The client library of an ad network that hands out one object for each ad. Every answer and event comes
/// on the main thread in a later frame, or never.
class IDirectAdsLibrary {
public:
    /// Applies to all later requests.
    struct RequestConfiguration {
        bool childDirected = false;
        bool underAgeOfConsent = false;
    };

    /// It appears as soon as it has loaded, unless it is hidden by then.
    class BannerView {
    public:
        Event<> OnLoaded;
        /// With the error's text.
        Event<const std::string&> OnLoadFailed;
        /// What a tap on it opens.
        Event<> OnContentOpened;
        Event<> OnContentClosed;

        virtual ~BannerView() = default;

        virtual void Load() = 0;
        virtual void Show() = 0;
        virtual void Hide() = 0;
        virtual void Destroy() = 0;
    };

    /// Good for one show.
    class FullScreenAd {
    public:
        Event<> OnOpened;
        Event<> OnFailedToOpen;
        /// Of a rewarded ad only.
        Event<> OnReward;
        Event<> OnClosed;

        virtual ~FullScreenAd() = default;

        virtual bool CanShow() const = 0;
        virtual void Show() = 0;
        virtual void Destroy() = 0;
    };

    /// With the ad, or the error's text, or neither.
    using LoadCallback = Callback<std::shared_ptr<FullScreenAd>, const std::optional<std::string>&>;

    virtual ~IDirectAdsLibrary() = default;

    virtual std::string PluginVersion() const = 0;
    virtual std::string NativeVersion() const = 0;

    virtual void SetRequestConfiguration(RequestConfiguration configuration) = 0;
    virtual void SetPauseAppBehindAds(bool pause) = 0;
    /// Answers with a status text.
    virtual void Initialize(Callback<const std::string&> onInitialized) = 0;

    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& zoneId, BannerShape shape) = 0;
    virtual void LoadInterstitial(const std::string& zoneId, LoadCallback onLoaded) = 0;
    virtual void LoadRewarded(const std::string& zoneId, LoadCallback onLoaded) = 0;
};

} // namespace wisp
