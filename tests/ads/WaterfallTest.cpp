/*
 * Runs the game against scripted ad networks and checks which zones are admitted, in what order
 * they are asked for ads, and what halts or steers that rotation. The tests describe zones and
 * settings first and start the game after that; answers are scripted once it runs. Results are
 * read from the recorded network calls, the log and the state of the zones. The three suite names
 * are aliases of one fixture, so they share its helpers.
 */
#include "ads/AdsGame.h"
#include "ads/mediation/IAdvertismentVersionHolder.h"
#include "ads/mediation/IMediationTestSuiteController.h"
#include "ads/rules/AdvertismentBannerController.h"
#include "kova/KovaDataHolder.h"

namespace wisp {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AdType;

using Admission = AdsGame;
using Waterfall = AdsGame;
using TestSuiteFacade = AdsGame;

TEST_F(Admission, TakesOnlyTheZonesThatModeKeysAndSwitchesAllow) {
    const struct {
        const char* patch;
        bool thirdPartyAds;
        Strings expected;
    } cases[] = {
        {R"({})", true, {"b", "fill", "a"}},
        {R"({"MediationMode": "IronSource"})", true, {"", "fill"}},
        {R"({"MediationMode": "AdMob"})", true, {"fill"}},
        {R"({"AdaptersData": {"AdMobAdapterData": {"AppId": " "}}})", true, {"fill"}},
        {R"({"AdaptersData": null})", true, {"fill"}},
        {R"({})", false, {"fill"}},
    };
    // With no patch, b, fill and a pass out of these seven. The entry that names a network but no
    // id passes under the IronSource mode alone; the blank one, y and w pass in no case.
    Zones(Interstitial,
          {"b", "IronSourceMediation:", " ", "Yandex:y", "CrosspromoBackFill:fill", "What:w", "a"});
    // A second list for the same kind of ad: listedTwice is in no expected result, so the first
    // list must win.
    Zones(Interstitial, {"listedTwice"});
    // Each case patches a fresh copy, so that a mode set by one does not leak into the next. A
    // null in a merge patch deletes its key, which is how the fifth case drops AdaptersData.
    const Json whole = data;
    for (const auto& [patch, thirdPartyAds, expected] : cases) {
        (data = whole).merge_patch(Json::parse(patch));
        Switch(fmt::format(R"("ThirdPartyAds": {})", thirdPartyAds));
        Start();
        Strings ids;
        for (const IAdsZone* zone : Mediation().MediationInterstitial()->Zones())
            ids.push_back(zone->ZoneData().zoneId);
        EXPECT_EQ(ids, expected) << patch;
    }
}

TEST_F(Admission, TheTeacherApprovedModeMayEmptyTheBannerList) {
    Zones(Banner, {"banner"});
    Zones(Interstitial, {"inter"});
    for (const bool disabled : {true, false}) {
        game.WriteResource(
            "KOVA/Android/MonetizationData.json",
            fmt::format(R"({{"TeacherApproved": true, "TeacherApprovedSettings": {{"BannerDisabled": {}}}}})",
                        disabled));
        Start();
        EXPECT_EQ(Mediation().MediationBanner()->Zones().empty(), disabled);
        EXPECT_EQ(Mediation().MediationInterstitial()->Zones().size(), 1u);
    }
}

TEST_F(Admission, HappensOnceAndAMissingKindOfAdStaysSilent) {
    Zones(Interstitial, {"inter"});
    StartLoaded();
    // A copy of the data whose first kind of ad is changed, set after the start. No reward
    // mediation may come of it, and Initialize must not be called again.
    MediationData later = *game->Get<KovaDataHolder>().MediationData();
    later.adTypesData.front().adType = Rewarded;
    game->Get<KovaDataHolder>().SetMediationData(later);

    Ads().Show(Rewarded, "");
    Settle();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(Mediation().MediationReward(), nullptr);
    EXPECT_EQ(Calls("Initialize").size(), 1u);
    EXPECT_THAT(game->Get<IAdvertismentVersionHolder>().GetAdaptersVersions(),
                ElementsAre(testing::Pair("IronSourceMediation", "1.0.0"),
                            testing::Pair("AdMob", "1.0.0(stand-in)")));
}

TEST_F(Waterfall, LoadsInTheServersOrderUntilTwoZonesHoldAnAd) {
    Zones(Interstitial, {"a", "b", "c", "d"});
    StartNetworks();
    EXPECT_THAT(Calls("LoadInterstitial"), IsEmpty());
    EXPECT_EQ(
        Logged("AdMob<d> on failed load: Interstitial with error: AdMob adapter not initialized success"), 1);

    // With a failing, b and c fill and make up the two, so the turn of d does not come.
    Script("a", AdScript::fail);
    Reload();
    EXPECT_THAT(ZonesAsked("LoadInterstitial"), ElementsAre("a", "b", "c"));

    // Once the first fills, the one that has become third loses its ad.
    Script("a", AdScript::fill);
    // Two reloads add a single request: a is asked again and fills, after which a and b are the
    // two that hold an ad.
    Reload();
    Reload();
    EXPECT_THAT(ZonesAsked("LoadInterstitial"), ElementsAre("a", "b", "c", "a"));
    EXPECT_THAT(ZonesAsked("DestroyAd"), ElementsAre("c"));
}

TEST_F(Waterfall, ASilentZoneCostsItsTimeOutAndIsThenPassedOver) {
    Zones(Banner, {"silent", "banner"});
    Zones(Interstitial, {"silent", "inter"});
    Zones(Rewarded, {"silent", "video"});
    StartNetworks();
    Script("silent", AdScript::silent);
    const auto available = [this] {
        return std::array{Zone(Banner, 1).IsLoaded(), Zone(Interstitial, 1).IsLoaded(),
                          Zone(Rewarded, 1).IsLoaded()};
    };
    Reload();
    Reload();
    EXPECT_EQ(Logged("Waterfall not started: Interstitial, already in process"), 1);
    // The waits add up to 4.4, 4.6, 9.4 and 9.6 seconds. So a silent banner zone is given up
    // between the first two, and a silent interstitial or rewarded zone between the last two.
    game->Wait(4.4f);
    EXPECT_THAT(available(), ElementsAre(false, false, false));
    game->Wait(0.2f);
    EXPECT_THAT(available(), ElementsAre(true, false, false));
    game->Wait(4.8f);
    EXPECT_THAT(available(), ElementsAre(true, false, false));
    game->Wait(0.2f);
    EXPECT_THAT(available(), ElementsAre(true, true, true));

    Reload();
    EXPECT_THAT(ZonesAsked("LoadRewarded"), ElementsAre("silent", "video"));
}

TEST_F(Waterfall, AResultAndItsTimeOutInOneFrameAdvanceItOnce) {
    Zones(Interstitial, {"slow", "b", "c"});
    StartNetworks();
    // With b silent, a request to c could come only from the run moving on twice.
    SetAll("silent");
    Script("slow", AdScript::fill);
    Mediation().MediationInterstitial()->Load(true);
    // The wall clock runs on through the pause, so the answer arrives in the very frame of the time-out.
    game->SetPaused(true);
    game->Wait(11);
    game->SetPaused(false);
    Settle();
    EXPECT_TRUE(Zone(Interstitial, 0).IsLoaded());
    EXPECT_THAT(ZonesAsked("LoadInterstitial"), ElementsAre("slow", "b"));
}

TEST_F(Waterfall, TheSwitchHaltsARunAndLetsItGoOn) {
    Zones(Interstitial, {"a", "b"});
    StartNetworks();
    Mediation().MediationInterstitial()->Load(true);
    Mediation().SetWaterfallState(false);
    // Longer than an interstitial zone's time-out, so without the switch b would have been asked
    // by now.
    game->Wait(12);
    EXPECT_THAT(ZonesAsked("LoadInterstitial"), ElementsAre("a"));
    Mediation().SetWaterfallState(true);
    Settle();
    EXPECT_THAT(ZonesAsked("LoadInterstitial"), ElementsAre("a", "b"));
}

TEST_F(Waterfall, TheLoopComesRoundEveryThirtyToSixtySecondsButLoadsOnlyOnline) {
    Zones(Interstitial, {"a"});
    game.Set("reachability", "none");
    Start();
    // Seeded with the present time, so that the first pass too has a predecessor to be measured
    // from.
    std::vector<double> passes{game->GetWorld().Time().Now()};
    game->Get<IMediationTestSuiteController>().OnCache.Subscribe(
        this, [&] { passes.push_back(game->GetWorld().Time().Now()); });
    for (const bool online : {false, true}) {
        game->Get<AppSettings>().Set("reachability", online ? "carrier" : "none");
        const size_t before = passes.size();
        // Read before the wait, as the length of the pause now running. The 61 seconds leave a
        // little over the longest pause.
        const float drawn = Mediation().CacheRepeateTime();
        ASSERT_TRUE(game->WaitUntil([&] { return passes.size() > before; }, 61));
        EXPECT_GE(drawn, 30);
        EXPECT_NEAR(passes.back() - passes[before - 1], drawn, 0.05);
        Settle();
        EXPECT_EQ(Ads().IsAvailable(Interstitial), online);
    }
}

TEST_F(Waterfall, LoadsNoOutsideNetworkOnADesktop) {
    Zones(Interstitial, {"a"});
    game.Set("platform", "desktop");
    StartLoaded();
    EXPECT_THAT(Calls("LoadInterstitial"), IsEmpty());
}

TEST_F(TestSuiteFacade, ShowsSingleZonesAndStopsTheRotation) {
    Zones(Banner, {"a", "b"});
    Zones(Interstitial, {"c", "d"});
    StartLoaded();
    auto& suite = game->Get<IMediationTestSuiteController>();
    EXPECT_FALSE(suite.GetBackfillState(Banner));
    auto zones = suite.Init();
    // Init turns the state on for banners, which have zones here, but not for rewarded ads, which
    // have none.
    EXPECT_TRUE(suite.GetBackfillState(Banner));
    EXPECT_FALSE(suite.GetBackfillState(Rewarded));
    game->Get<AdvertismentBannerController>().Show();
    Settle();

    suite.Show(Banner, *zones[Banner][1]);
    EXPECT_TRUE(suite.IsThisCurrentBanner(*zones[Banner][1]));
    EXPECT_FALSE(zones[Banner][0]->IsShowed());
    EXPECT_FALSE(game->Get<AdvertismentBannerController>().RotationEnabled());
    // Showing the zone that is already up takes the banner down.
    suite.Show(Banner, *zones[Banner][1]);
    Settle();
    EXPECT_FALSE(IsBannerUp());

    suite.Show(Interstitial, *zones[Interstitial][1]);
    // Asked for while d is up, c must not be shown.
    suite.Show(Interstitial, *zones[Interstitial][0]);
    EXPECT_THAT(ZonesAsked("ShowInterstitial"), ElementsAre("d"));
}

} // namespace

} // namespace wisp
