/*
 * Lets a game run against a scripted mediated ad library whose ads come down to one banner strip
 * and two readiness flags. The public load and card-showing calls journal themselves, then pass
 * through Load or ShowCard, which consult the script of the ad unit and raise its events.
 */
#pragma once

#include "engine/device/ads/IMediatedAdsLibrary.h"
#include "platform/standins/ads/AdStandIn.h"

namespace wisp {

class INativeDialog;
class TestAdBanner;
class TestAdCard;

/// Scripted by the setting "ads"; SetScript takes the name of an AdUnit in place of a zone.
class MediatedAdsStandIn : public AdStandIn, public IMediatedAdsLibrary {
public:
    explicit MediatedAdsStandIn(std::filesystem::path journal) : AdStandIn(std::move(journal), "mediated") {}

    void Describe(Fields& fields) override;

    std::string PluginVersion() const override { return Version; }

    void SetConsent(bool consent) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void ValidateIntegration() override { Record("ValidateIntegration"); }
    void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void SetApplicationPaused(bool paused) override;
    void LaunchTestSuite() override;

    void LoadBanner(BannerShape shape, const std::string& placement) override;
    void DisplayBanner() override { SetBannerShown("DisplayBanner", true); }
    void HideBanner() override { SetBannerShown("HideBanner", false); }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _interstitialReady; }
    void ShowInterstitial(const std::string& placement) override;

    void ShowRewardedVideo() override;

private:
    // Hides the base's ScriptOf, which takes a zone, and passes it the unit's name as one.
    AdScript ScriptOf(AdUnit unit) const;
    // Runs fill if the script lets the load succeed, just before raising OnLoaded.
    void Load(AdUnit unit, AdEvents& events, std::function<void()> fill);
    void LoadRewardedVideo();
    // The caller clears its readiness flag and passes the old value as ready. False ends in
    // OnShowFailed.
    void ShowCard(AdUnit unit, AdEvents& events, bool ready, const std::string& caption);
    void SetBannerShown(std::string_view call, bool shown);

    TestAdCard* _card = nullptr;
    INativeDialog* _dialog = nullptr;
    // Empty until a banner load is filled.
    Handle<TestAdBanner> _strip;
    bool _interstitialReady = false;
    bool _videoReady = false;
};

} // namespace wisp
