#pragma once

#include "engine/device/ads/IDirectAdsLibrary.h"
#include "platform/standins/ads/AdStandIn.h"

namespace wisp {

class TestAdCard;

/// Scripted by the setting "ads". Each request is recorded with the tags that were in force for it.
class DirectAdsStandIn : public AdStandIn, public IDirectAdsLibrary {
public:
    explicit DirectAdsStandIn(std::filesystem::path journal) : AdStandIn(std::move(journal), "direct") {}

    void Describe(Fields& fields) override;

    std::string PluginVersion() const override { return Version; }
    std::string NativeVersion() const override { return "stand-in"; }

    void SetRequestConfiguration(RequestConfiguration configuration) override;
    void SetPauseAppBehindAds(bool pause) override;
    void Initialize(Callback<const std::string&> onInitialized) override;

    std::unique_ptr<BannerView> CreateBanner(const std::string& zoneId, BannerShape shape) override;
    void LoadInterstitial(const std::string& zoneId, LoadCallback onLoaded) override;
    void LoadRewarded(const std::string& zoneId, LoadCallback onLoaded) override;

private:
    class Banner;
    class Card;

    /// Records it, and says what is to become of it.
    AdScript Request(std::string_view call, const std::string& zoneId);
    void LoadCard(bool rewarded, const std::string& zoneId, LoadCallback onLoaded);

    TestAdCard* _card = nullptr;
    RequestConfiguration _configuration;
};

} // namespace wisp
