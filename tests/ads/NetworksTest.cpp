/*
 * Tests the two routes to the ad networks. The direct one loads and shows each zone by itself, so
 * its tests follow failures and closes from zone to zone. The mediated one puts two zones of each
 * kind behind a single library, so its tests look at the order of its set-up, the shared load and
 * which zone gets the events.
 */
#include "ads/AdsGame.h"
#include "ads/mediation/IMediationTestSuiteController.h"
#include "ads/rules/AdvertismentBannerController.h"
#include "engine/graphics/Screen.h"

namespace wisp {

namespace {

using testing::ElementsAre;
using enum AdType;

using DirectNetwork = AdsGame;

class MediatedNetwork : public AdsGame {
protected:
    // The base constructor has run by now, and the data is not written until Start, so the mode
    // can still be added.
    MediatedNetwork() {
        data["MediationMode"] = "IronSource";
        for (const AdType adType : {Banner, Interstitial, Rewarded})
            Zones(adType, {"IronSourceMediation:1", "IronSourceMediation:2"});
    }
};

TEST_F(DirectNetwork, EveryRequestIsTaggedAsAChilds) {
    for (const AdType adType : {Banner, Interstitial, Rewarded})
        Zones(adType, {"zone"});
    StartLoaded();
    for (const char* call : {"LoadBanner", "LoadInterstitial", "LoadRewarded"}) {
        // at(0) throws if the request was never made, so a missing load fails the test too.
        const Json request = Calls(call).at(0);
        EXPECT_EQ(request["childDirected"], true) << call;
        EXPECT_EQ(request["underAgeOfConsent"], true) << call;
    }
}

TEST_F(DirectNetwork, AFailedShowFallsToTheNextLoadedZoneWithItsTag) {
    Zones(Rewarded, {"a", "b"});
    StartLoaded();
    // Set after loading, so zone a counts as loaded and fails only when it is shown.
    Script("a", AdScript::failToShow);
    Ads().Show(Rewarded, "Tag");
    Settle();
    // The sound stays off while the show passes from a to b.
    EXPECT_TRUE(IsMuted());
    WatchCard();
    EXPECT_THAT(TakeEvents(), ElementsAre("failed AdMob<a>", "showed AdMob<b>Tag", "reward AdMob<b>Tag",
                                          "closed AdMob<b>"));
    EXPECT_FALSE(IsMuted());

    // Zone a has failed and b has been used, with no load since, so the failure is the waterfall's
    // and not a zone's.
    Ads().Show(Rewarded, "");
    Settle();
    EXPECT_THAT(events, ElementsAre("failed RewardedWaterfall"));
}

TEST_F(DirectNetwork, ALoadBehindAnAdDoesNotLoseThatAdsClose) {
    Zones(Interstitial, {"a"});
    StartNetworks();
    for (const std::string script : {"fail", "fill"}) {
        // Each round first loads an ad that can be shown; the script under test governs only the
        // load made behind it.
        SetAll("fill");
        Reload();
        Ads().Show(Interstitial, "");
        Settle();
        SetAll(script);
        Reload();
        CloseCard();
        // The second Reload cleared the "showed" event, so just the close remains.
        EXPECT_THAT(events, ElementsAre("closed AdMob<a>"));
        EXPECT_FALSE(IsMuted());
        // What is available afterwards depends on the load behind the ad alone.
        EXPECT_EQ(Ads().IsAvailable(Interstitial), script == "fill");
    }
}

TEST_F(DirectNetwork, TheBannersSizeFollowsTheDevice) {
    Zones(Banner, {"a"});
    for (const float dpi : {100.f, 400.f}) {
        // Applied at the next start, so it has to be set before StartLoaded.
        game.rebind = [dpi](Container& container) {
            Screen::Facts facts = container.Resolve<Screen>().GetFacts();
            facts.dpi = dpi;
            container.Resolve<Screen>().SetFacts(facts);
        };
        StartLoaded();
        // 100 dpi gives the Leaderboard and 400 the Standard size; the 200 merely tells the two
        // runs apart. back() picks the current run's call.
        EXPECT_EQ(Calls("CreateBanner").back()["size"], dpi < 200 ? "Leaderboard" : "Standard");
        EXPECT_EQ(Calls("CreateBanner").back()["edge"], "Bottom");
    }
}

TEST_F(MediatedNetwork, IsToldOfTheChildBeforeItStarts) {
    StartNetworks();
    Strings calls;
    // An entry whose value is "true" is listed by its key, and others by the call's name, so
    // "is_child_directed" stands for a flag that was switched on. The exact order shows that the
    // flags come before Init.
    for (const Json& entry : JournalOf(game, "ads"))
        if (entry["library"] == "mediated")
            calls.push_back(entry.value("value", "") == "true" ? entry["key"] : entry["call"]);
    EXPECT_THAT(calls, ElementsAre("SetConsent", "is_deviceid_optout", "is_child_directed", "do_not_sell",
                                   "AdMob_TFCD", "AdMob_TFUA", "InMobi_AgeRestricted", "Vungle_coppa",
                                   "UnityAds_coppa", "ValidateIntegration", "SetMetaData", "Init"));
    EXPECT_EQ(Calls("SetConsent").at(0)["consent"], false);
    game->SetPaused(true);
    EXPECT_EQ(Calls("SetApplicationPaused").at(0)["paused"], true);
}

TEST_F(MediatedNetwork, TwoZonesShareALoadButOneAdCountsOnce) {
    StartLoaded();
    // One request serves both zones, yet the show, click and close below are credited to the first
    // alone.
    EXPECT_EQ(Calls("LoadInterstitial").size(), 1u);
    EXPECT_TRUE(Zone(Interstitial, 0).IsLoaded() && Zone(Interstitial, 1).IsLoaded());
    Ads().Show(Interstitial, "");
    Settle();
    game->Tap("AdCard");
    CloseCard();
    EXPECT_THAT(TakeEvents(), ElementsAre("showed IronSourceMediation<1>", "clicked IronSourceMediation<1>",
                                          "closed IronSourceMediation<1>"));

    // The reward comes a frame after the close.
    auto& suite = game->Get<IMediationTestSuiteController>();
    // Picks the second zone directly, past the usual choice of the first.
    suite.Show(Rewarded, *suite.Init()[Rewarded][1]);
    Settle();
    game->Back();
    // Although the reward arrives after Back has closed the ad, it is reported before the close,
    // so the close has to be held for it.
    game->Get<IMediatedAdsLibrary>().OnRewarded({});
    Settle();
    EXPECT_THAT(events, ElementsAre("showed IronSourceMediation<2>", "reward IronSourceMediation<2>",
                                    "closed IronSourceMediation<2>"));
}

TEST_F(MediatedNetwork, ItsBannerWaitsForTheRotationAndStaysLoaded) {
    StartLoaded();
    EXPECT_FALSE(IsBannerUp());
    game->Get<AdvertismentBannerController>().Show();
    Settle();
    game->Tap("AdBanner");
    Settle();
    // The banner's showing adds no event of its own here.
    EXPECT_THAT(events, ElementsAre("clicked IronSourceMediation<1>"));

    // A repeated load report must not take down the banner that is up.
    game->Get<IMediatedAdsLibrary>().banner.OnLoaded({});
    EXPECT_TRUE(IsBannerUp());
    // Past the 33 seconds of a rotation, with the same banner and no second load.
    game->Wait(34);
    EXPECT_TRUE(IsBannerUp());
    EXPECT_EQ(Calls("LoadBanner").size(), 1u);
}

} // namespace

} // namespace wisp
