/*
 * Gives tests a stage whose banner and screen insets they can set by hand. One fake serves as the
 * ad, settings and content service, so what a test changes on it is seen through all three
 * interfaces.
 */
#pragma once

#include "framework/device/DeviceInfo.h"
#include "framework/neighbours/IAdBehavior.h"
#include "framework/neighbours/IAdsSettings.h"
#include "framework/neighbours/IContentService.h"
#include "support/Stage.h"

namespace wisp {

/// A banner that a test puts up.
struct FakeBanner : IAdBehavior, IAdsSettings, IContentService {
    bool showed = false;
    wisp::BannerPosition position = BannerPosition::Bottom;

    bool Initiated() const override { return true; }
    void Init() override {}
    bool IsAvailable(AdType) const override { return true; }
    bool IsAnyBannerShowed() const override { return showed; }
    void Show(AdType type, const std::string& tag) override {
        // Set before the event, so a listener that asks whether a banner is up hears yes. A test
        // that sets the field itself raises no event.
        showed = true;
        OnShowed("zone", type, tag);
    }
    void Hide(AdType) override { showed = false; }
    void SetBannerPause(bool) override {}
    wisp::BannerPosition BannerPosition() const override { return position; }
    wisp::BuildType BuildType() const override { return {}; }
    bool IsUnlockAll() const override { return false; }
    bool AdsEnabled() const override { return true; }
};

/// A stage with what is needed by things that keep clear of banners and cut-outs.
class BannerStage : public Stage {
public:
    BannerStage() {
        Container& services = GetWorld().AppServices();
        services.Bind<FakeBanner>().As<IAdBehavior, IAdsSettings, IContentService>();
        services.Bind<DeviceInfo>();
        Get<DeviceInfo>().Tick();
    }

    FakeBanner& Banner() const { return Get<FakeBanner>(); }

    void SetInsets(int top, int bottom) {
        // Starts from the current facts, so everything but the two insets stays as it was.
        Screen::Facts facts = Get<Screen>().GetFacts();
        facts.insetTop = top;
        facts.insetBottom = bottom;
        Get<Screen>().SetFacts(facts);
        // Ticks by hand so that the new insets count at once, without a step of the stage.
        Get<DeviceInfo>().Tick();
    }
};

} // namespace wisp
