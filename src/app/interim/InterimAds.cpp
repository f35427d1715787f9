/*
 * Supplies substitutes for the advertising interfaces, so that code which depends on them runs
 * without showing an ad. Most of them answer no or do nothing. The end-of-game one still starts
 * the load of the Locations level.
 */
#include "app/interim/Interim.h"
#include "engine/core/Core.h"
#include "framework/neighbours/IAdBehavior.h"
#include "framework/neighbours/IAdsServices.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/neighbours/IBannerPause.h"
#include "framework/scenes/LevelChanger.h"

namespace wisp {

namespace {

struct NoAds : IAdBehavior {
    bool Initiated() const override { return false; }
    void Init() override {}
    bool IsAvailable(AdType) const override { return false; }
    bool IsAnyBannerShowed() const override { return false; }
    void Show(AdType, const std::string&) override {}
    void Hide(AdType) override {}
    void SetBannerPause(bool) override {}
};

struct NoAdsController : IAdvertismentController {
    // Banner answers true and every other type false, while Show does nothing for either.
    bool IsAvailable(AdType adType) const override { return adType == AdType::Banner; }
    void Show(AdType, const std::string&) override {}
    // The failure callback runs inside the call, so a caller that waits for an outcome is not left
    // hanging. The first callback is dropped.
    void ShowRewardThenInterstitial(const std::string&, Callback<>, Callback<> failed) override { failed(); }
};

struct NoBanners : IAdvertismentBannerController, IBannerPause {
    void Show() override {}
    void Pause(const void*) override {}
    void Resume(const void*) override {}
};

class NoEndGameAds : public Service, public IAdsServices {
public:
    void Describe(Fields& fields) override { fields.Injected(_levelChanger); }

    void SetLastGameplayAccessType(EventAccessType) override {}
    bool EndGameAdsShowed() const override { return false; }
    bool ShowBackButtonAds() override { return ShowEndGameAds(); }
    bool ShowEndGameAds() override {
        // There is no ad to wait for, so the level change starts at once. ShowBackButtonAds comes
        // through here too, and so leaves the level in the same way.
        _levelChanger->StartLoadLevel(LevelId::Locations, true);
        return false;
    }

private:
    LevelChanger* _levelChanger = nullptr;
};

} // namespace

void Interim::InstallAds(Container& container) {
    container.Bind<NoAds>().As<IAdBehavior>();
    container.Bind<NoAdsController>().As<IAdvertismentController>();
    container.Bind<NoBanners>().As<IAdvertismentBannerController, IBannerPause>();
}

void Interim::InstallAdsServices(Container& container) {
    container.Bind<NoEndGameAds>().As<IAdsServices>();
}

} // namespace wisp
