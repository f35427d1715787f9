/*
 * Tests when ads may appear and how the flows around them end. The rewarded-then-interstitial flow
 * writes its answers to outcomes, while the facade's reports go to events. Tests of a time limit
 * check just short of it and again just past it, so their waits add up and can't be changed
 * singly. Others switch the monetization type, scene or bindings and look at what is on screen.
 */
#include "ads/AdsGame.h"
#include "ads/AdvertismentInstaller.h"
#include "ads/rules/AdvertismentBannerController.h"
#include "ads/rules/AdvertismentShowWithCooldown.h"
#include "framework/neighbours/IAdsServices.h"
#include "framework/neighbours/IContentService.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/ui/popups/PopupManager.h"
#include "kova/monetization/ContentServiceInstaller.h"

namespace wisp {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AdType;

class Rules : public AdsGame {
protected:
    // The second banner and interstitial give rotation and fallback somewhere to go. There is one
    // rewarded zone, so the script for "video" decides that whole kind.
    Rules() {
        Zones(Banner, {"banner", "banner2"});
        Zones(Interstitial, {"inter", "inter2"});
        Zones(Rewarded, {"video"});
    }

    /// Without word of an ad that could not be shown, that counts as refused.
    void StartFlow(bool hearUnshown = true) {
        const Callback<> unshown =
            hearUnshown ? Callback<>{this, [this] { outcomes.push_back("unshown"); }} : Callback<>{};
        Ads().ShowRewardThenInterstitial("Tag", {this, [this] { outcomes.push_back("opened"); }},
                                         {this, [this] { outcomes.push_back("refused"); }}, unshown);
        Settle();
    }
    void Go(LevelId level) {
        LevelChanger& levels = game->Get<LevelChanger>();
        // A load is asked for only when none is under way. A single frame follows, so callers wait
        // for more themselves.
        ASSERT_TRUE(game->WaitUntil([&] { return !levels.IsLoadingStarted(); }));
        levels.LoadLevel(level);
        game->Step();
    }
    AdvertismentBannerController& Banners() { return game->Get<AdvertismentBannerController>(); }
    PopupManager& Popups() { return game->Get<PopupManager>(); }
    void CloseWinPopup() {
        ASSERT_TRUE(game->WaitUntil([&] { return game->FindTouchable("Close").has_value(); }));
        game->Tap("Close");
        ASSERT_TRUE(game->WaitUntil([&] { return !Popups().IsAnyPopupsOpened(); }));
    }

    Strings outcomes;
};

TEST_F(Rules, TheGatedFlowAlwaysEndsAndGivesTheSoundBack) {
    using enum AdScript;
    // What is done with the card, if one comes up at all.
    enum Child { SeesNothing, Skips, Watches };
    // Leaving a rewarded video early is refused, but an interstitial that stands in for it opens
    // the way even when skipped. If neither can be shown, the answer is "unshown".
    const struct {
        AdScript video, interstitials;
        Child child;
        const char* outcome;
    } cases[] = {
        {fill, fill, Watches, "opened"},
        {fill, fill, Skips, "refused"},
        {fail, fill, Skips, "opened"},
        {failToShow, fill, Skips, "opened"},
        {failToShow, fail, SeesNothing, "unshown"},
        {failToShow, failToShow, SeesNothing, "unshown"},
        {fail, failToShow, SeesNothing, "unshown"},
        {silent, silent, SeesNothing, "unshown"},
    };
    for (const auto& [video, interstitials, child, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", NameOf(video), NameOf(interstitials), static_cast<int>(child)));
        StartNetworks();
        // Gives every zone the interstitials' script and then the video its own. Reload comes
        // last, so that loading already follows them.
        SetAll(std::string(NameOf(interstitials)));
        Script("video", video);
        Reload();
        StartFlow();
        ASSERT_EQ(IsCardUp(), child != SeesNothing);
        if (child != SeesNothing)
            child == Watches ? WatchCard() : CloseCard();
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome));
        EXPECT_FALSE(IsMuted());

        StartFlow();
        // Exactly one must hold: a card is up or an answer has come. Both or neither would leave
        // the tap wrongly handled.
        EXPECT_NE(IsCardUp(), !std::exchange(outcomes, {}).empty()) << "the next tap is answered";
        if (child == SeesNothing) {
            StartFlow(false);
            EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("refused"));
        }
    }
}

TEST_F(Rules, NeitherASecondFlowNorABannerDisturbsTheFirst) {
    StartLoaded();
    StartFlow();
    // Comes while the first flow's card is up, and must neither answer nor start another ad.
    StartFlow();
    // A banner's close, raised by hand, must not be taken for the end of the flow's own ad.
    game->Get<IAdBehavior>().OnClosed("AdMob<banner>", Banner);
    Settle();
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_TRUE(IsMuted());
    WatchCard();
    EXPECT_THAT(outcomes, ElementsAre("opened"));
    // The watched video was enough, so no interstitial follows it.
    EXPECT_THAT(Calls("ShowInterstitial"), IsEmpty());
}

TEST_F(Rules, OfTwoKindsTheSecondShowsWhenTheFirstFails) {
    StartLoaded();
    Ads().Show(Banner, "");
    Script("video", AdScript::failToShow);
    // The only video fails, then its waterfall, and the interstitial takes over with the same tag.
    Ads().Show(Rewarded, Interstitial, "Tag");
    Settle();
    EXPECT_THAT(events, testing::UnorderedElementsAre("failed AdMob<video>", "failed RewardedWaterfall",
                                                      "showed AdMob<inter>Tag"));
}

TEST_F(Rules, TheBannerRotatesEveryThirtyThreeSecondsAndLeavesWhenNoneIsLoaded) {
    StartLoaded();
    Mediation().SetWaterfallState(false);
    // Rotation by itself puts no banner up; that takes Show.
    Banners().SetRotationState(true);
    Settle();
    EXPECT_FALSE(IsBannerUp());

    Banners().Show();
    // 32.9 seconds is just short of the change and 33.1 just past it.
    game->Wait(32.9f);
    EXPECT_THAT(TakeEvents(), ElementsAre("showed AdMob<banner>"));
    game->Wait(0.2f);
    EXPECT_THAT(TakeEvents(), ElementsAre("showed AdMob<banner2>"));
    EXPECT_THAT(ZonesAsked("DestroyBanner"), ElementsAre("banner"));
    EXPECT_TRUE(IsBannerUp());
    EXPECT_FALSE(IsMuted());
    // Both banners have had their turn by now, and the second leaves with no other to follow.
    game->Wait(33);
    EXPECT_FALSE(IsBannerUp());
}

TEST_F(Rules, TheWinPopupAndOtherLocksHoldTheBannerAndItsTimer) {
    StartLoaded();
    Banners().Show();
    Settle();
    Popups().ShowPopup(PopupId::Win);
    Settle();
    // Read while the popup holds the banner, and compared after closing to show that neither the
    // popup nor the wait after it moved the timer.
    const float timer = Banners().Timer();
    EXPECT_FALSE(IsBannerUp());
    CloseWinPopup();
    // The banner returns about a second after the popup closes: not yet at 0.9, but by 1.1.
    game->Wait(0.9f);
    EXPECT_FALSE(IsBannerUp());
    EXPECT_EQ(Banners().Timer(), timer);
    game->Wait(0.2f);
    EXPECT_TRUE(IsBannerUp());

    AdvertismentBannerPause& pause = Banners().BannerPause();
    // Paused twice by one owner, yet a single Resume lifts it, so pauses are kept per owner and
    // not counted.
    pause.Pause(this);
    pause.Pause(this);
    Popups().ShowPopup(PopupId::Win);
    CloseWinPopup();
    // Outlasts the popup's one-second delay, so it is the other pause that still holds the banner.
    game->Wait(2);
    EXPECT_FALSE(IsBannerUp());
    pause.Resume(this);
    EXPECT_TRUE(IsBannerUp());

    // Never closed by hand; its hold on the banner must end with the scene.
    Popups().ShowPopup(PopupId::Win);
    Go(LevelId::MenuChoose);
    game->Wait(1.1f);
    EXPECT_TRUE(IsBannerUp()) << "the popup went with its scene";

    game->Get<IContentService>().OnAdsDisabled();
    EXPECT_FALSE(IsBannerUp());
    EXPECT_FALSE(Banners().RotationEnabled());
}

TEST_F(Rules, AnInterstitialComesAfterFiftyNineUnbrokenIdleSeconds) {
    StartLoaded();
    // Longer than the 59-second limit, so the scene is what keeps the ad away.
    game->Wait(60);
    EXPECT_FALSE(IsCardUp()) << "in the logo scene";

    Go(LevelId::MenuMain);
    game->Wait(30);
    // The tap starts the count anew: 58.8 seconds later is too soon despite 88.8 in the scene, and
    // 59.2 is enough.
    game->Tap(Vec2(10, 10));
    game->Wait(58.8f);
    EXPECT_FALSE(IsCardUp());
    game->Wait(0.4f);
    EXPECT_TRUE(IsCardUp());

    // Neither the time behind the ad nor that under the win popup counts.
    game->Wait(30);
    game->Back();
    game->Wait(50);
    Popups().ShowPopup(PopupId::Win);
    game->Wait(60);
    // Only the 50 seconds between count. With the 30 behind the ad or the 60 under the popup they
    // would pass 59 and bring a second one.
    EXPECT_EQ(Calls("ShowInterstitial").size(), 1u);
}

TEST_F(Rules, TheTeacherApprovedModeAndTheDebugSwitchKeepTheIdleInterstitialAway) {
    StartLoaded();
    Go(LevelId::MenuMain);
    game->Get<IMonetizationController>().SetForcedType(MonetizationType::TeacherApproved);
    game->Wait(60);
    // Switched on before the type changes, so that no moment is left in which the ad could come.
    game->Get<AdvertismentShowWithCooldown>().SetDisabledForDebug(true);
    game->Get<IMonetizationController>().SetForcedType(MonetizationType::NoAds);
    Settle();
    EXPECT_FALSE(IsCardUp());
    // The idle time ran on meanwhile, so the ad comes as soon as the switch is off.
    game->Get<AdvertismentShowWithCooldown>().SetDisabledForDebug(false);
    Settle();
    EXPECT_TRUE(IsCardUp());
}

TEST_F(Rules, TheBackButtonsInterstitialIsRememberedUntilTheStreetIsLeft) {
    StartLoaded();
    IAdsServices& rules = game->Get<IAdsServices>();
    rules.SetLastGameplayAccessType(EventAccessType::reward);
    // Refused, as neither the gameplay scene nor the CustomPriority1 type is in place yet.
    EXPECT_FALSE(rules.ShowBackButtonAds());
    Go(LevelId::Gameplay);
    game->Get<IMonetizationController>().SetForcedType(MonetizationType::CustomPriority1);
    EXPECT_TRUE(rules.ShowBackButtonAds());
    WatchCard();
    game->Wait(3);
    // The game has left for Locations by itself after the ad, and the memory of it lasts until the
    // next change of scene.
    EXPECT_EQ(game->Get<LevelChanger>().CurrentLevel(), LevelId::Locations);
    EXPECT_TRUE(rules.EndGameAdsShowed());
    Go(LevelId::MenuChoose);
    EXPECT_FALSE(rules.EndGameAdsShowed());
}

TEST_F(Rules, PremiumShowsOnlyWhatIsForcedAndAdsOnlyShowsAll) {
    for (const BuildType flavour : {BuildType::Premium, BuildType::AdsOnly}) {
        const bool hasAds = flavour == BuildType::AdsOnly;
        // Bindings are replaced as the game starts, so this goes before Start.
        game.rebind = [flavour](Container& container) {
            ContentServiceInstaller::InstallBindings(container, flavour);
        };
        Start();
        game->Wait(61);
        EXPECT_EQ(Mediation().MediationBanner()->IsAvailable(), hasAds);
        Reload();
        Banners().Show();
        Settle();
        EXPECT_EQ(IsBannerUp(), hasAds);
        Ads().Show(Interstitial, "");
        Settle();
        EXPECT_EQ(IsCardUp(), hasAds);
        // In Premium no card is up at this point, so the one seen next is the forced one; with
        // AdsOnly the earlier card is still there.
        Ads().ShowForced(Interstitial, "");
        Settle();
        EXPECT_TRUE(IsCardUp());
    }
}

TEST_F(Rules, WithTheDummiesNothingIsEverAvailable) {
    game.rebind = InstallAdDummies;
    StartLoaded();
    EXPECT_TRUE(Ads().IsAvailable(Banner));
    // Even with no ad to show, the flow must give its one answer.
    StartFlow();
    EXPECT_THAT(outcomes, ElementsAre("unshown"));
}

} // namespace

} // namespace wisp
