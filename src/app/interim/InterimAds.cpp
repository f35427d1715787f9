#include "app/interim/Interim.h"
#include "engine/core/Core.h"
#include "framework/neighbours/IAdBehavior.h"
#include "framework/neighbours/IAdsServices.h"
#include "framework/neighbours/IAdsSettings.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/neighbours/IContentService.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/scenes/LevelChanger.h"

namespace wisp {

namespace {

struct FreemiumContent : IContentService {
    wisp::BuildType BuildType() const override { return BuildType::Freemium; }
    bool IsUnlockAll() const override { return false; }
    bool AdsEnabled() const override { return true; }
};

struct NoAds : IAdBehavior, IAdsSettings {
    bool Initiated() const override { return false; }
    void Init() override {}
    bool IsAvailable(AdType) const override { return false; }
    bool IsAnyBannerShowed() const override { return false; }
    void Show(AdType, const std::string&) override {}
    void Hide(AdType) override {}
    void SetBannerPause(bool) override {}

    wisp::BannerPosition BannerPosition() const override { return BannerPosition::Bottom; }
};

struct NoAdsController : IAdvertismentController {
    bool IsAvailable(AdType adType) const override { return adType == AdType::Banner; }
    void Show(AdType, const std::string&) override {}
    void ShowRewardThenInterstitial(const std::string&, Callback<>, Callback<> failed) override { failed(); }
};

struct NoBanners : IAdvertismentBannerController {
    void Show() override {}
};

class NoEndGameAds : public Service, public IAdsServices {
public:
    void Describe(Fields& fields) override { fields.Injected(_levelChanger); }

    void SetLastGameplayAccessType(EventAccessType) override {}
    bool EndGameAdsShowed() const override { return false; }
    bool ShowBackButtonAds() override { return ShowEndGameAds(); }
    bool ShowEndGameAds() override {
        _levelChanger->StartLoadLevel(LevelId::Locations, true);
        return false;
    }

private:
    LevelChanger* _levelChanger = nullptr;
};

struct TeacherApprovedMonetization : IMonetizationController {
    wisp::MonetizationType MonetizationType() const override { return MonetizationType::TeacherApproved; }
    wisp::MonetizationType ForceMonetizationType() const override { return MonetizationType::Unknown; }
    bool TeacherApproved() const override { return true; }
    bool TeacherApprovedBannerDisabled() const override { return true; }
    void SetForcedType(wisp::MonetizationType) override {}
};

} // namespace

void Interim::InstallContentService(Container& container) {
    container.Bind<FreemiumContent>().As<IContentService>();
}

void Interim::InstallAds(Container& container) {
    container.Bind<NoAds>().As<IAdBehavior, IAdsSettings>();
    container.Bind<NoAdsController>().As<IAdvertismentController>();
    container.Bind<NoBanners>().As<IAdvertismentBannerController>();
}

void Interim::InstallAdsServices(Container& container) {
    container.Bind<NoEndGameAds>().As<IAdsServices>();
}

void Interim::InstallMonetization(Container& container) {
    container.Bind<TeacherApprovedMonetization>().As<IMonetizationController>();
}

} // namespace wisp
