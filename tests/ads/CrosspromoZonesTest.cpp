/*
 * Covers zones of the CrosspromoBackFill network: the sound and banner around an interstitial, the
 * events for each ad, the fall to another network and the reward for a video. Some tests show
 * through the facade, and others hand the mediator a zone to fix which one is used.
 */
#include "ads/AdsGame.h"
#include "ads/rules/AdvertismentBannerController.h"
#include "support/DataServer.h"

namespace wisp {

namespace {

using testing::ElementsAre;
using enum AdType;

using CrosspromoZones = AdsGame;

TEST_F(CrosspromoZones, AnInterstitialHoldsTheBannerBackAndIsReportedOnceEachTime) {
    Zones(Banner, {"CrosspromoBackFill:"});
    Zones(Interstitial, {"CrosspromoBackFill:"});
    Start();
    auto& banners = game->Get<AdvertismentBannerController>();
    banners.Show();
    Settle();
    EXPECT_TRUE(game->Get<IAdBehavior>().IsAnyBannerShowed());
    // Drops the banner's events, so the exact lists below hold the interstitial's alone.
    events.clear();

    // The second round would report an ad twice if handlers from the first were left behind.
    for (int show = 0; show < 2; ++show) {
        Ads().Show(Interstitial, "");
        Settle();
        EXPECT_TRUE(IsMuted() && banners.BannerPause().Paused());
        ASSERT_TRUE(game->WaitUntil([&] { return game->FindTouchable("Close").has_value(); }));
        game->Wait(1);
        game->Tap("Close");
        game->Wait(1);
        // Both must be over: the sound is back and the banner's pause is lifted.
        EXPECT_FALSE(IsMuted() || banners.BannerPause().Paused());
        EXPECT_THAT(TakeEvents(), ElementsAre("showed CrosspromoBackFill<>", "closed CrosspromoBackFill<>"));
    }

    // The only interstitial zone belongs to this network, so nothing is left to show.
    Mediation().MediationInterstitial()->SetBackfillEnabled(false);
    EXPECT_FALSE(Ads().IsAvailable(Interstitial));
}

TEST_F(CrosspromoZones, ANetworkThatIsListedTwiceReportsEachAdOnce) {
    Zones(Banner, {"CrosspromoBackFill:a", "CrosspromoBackFill:b"});
    StartNetworks();
    // Zones a and b share a network; if both answered for each ad, there would be eight events and
    // not four.
    for (const size_t zone : {0, 1}) {
        Mediation().MediationBanner()->Show(&Zone(Banner, zone));
        Mediation().MediationBanner()->Hide();
    }
    Settle();
    EXPECT_THAT(events, ElementsAre("showed CrosspromoBackFill<a>", "closed CrosspromoBackFill<a>",
                                    "showed CrosspromoBackFill<b>", "closed CrosspromoBackFill<b>"));
}

TEST_F(CrosspromoZones, AnAdThatShowsNothingFailsAndFallsToTheNextZone) {
    // The second zone is AdMob's and does fill, so the failure has somewhere to fall.
    Zones(Rewarded, {"CrosspromoBackFill:", "video"});
    StartLoaded();
    // No video is in the cache, and there is no built-in one.
    Mediation().MediationReward()->Show("", &Zone(Rewarded, 0));
    Settle();
    EXPECT_FALSE(Zone(Rewarded, 0).IsShowed());
    EXPECT_THAT(events, ElementsAre("failed CrosspromoBackFill<>", "showed AdMob<video>"));
}

TEST_F(CrosspromoZones, AVideoPaysOnlyWhenItIsWatchedToItsEnd) {
    DataServer server;
    server.Patch(
        SampleFiles::Mediation,
        R"({"AdTypesData": [{"AdType": "Rewarded", "ZonesData": [{"Network": "CrosspromoBackFill"}]}]})");
    game.Set("dataServer", server.Url());
    Start();
    // Being available is not enough; requests must also have ended, all within 30 seconds.
    ASSERT_TRUE(
        game->WaitUntil([&] { return Ads().IsAvailable(Rewarded) && !game->Get<Http>().IsBusy(); }, 30));

    for (const bool toTheEnd : {false, true}) {
        Ads().Show(Rewarded, "Tag");
        // One second leaves the video unfinished, and 40 see it to its end.
        game->Wait(toTheEnd ? 40 : 1);
        // Tapped again and again until the sound returns, as the button may not be there yet or
        // one tap may not end the ad.
        const auto press = [&] {
            if (const auto close = game->FindTouchable("Close"))
                game->Tap(close->point);
            return !IsMuted();
        };
        ASSERT_TRUE(game->WaitUntil(press));
        // The flag converts to the expected count: 0 when cut short, 1 when watched.
        EXPECT_EQ(std::ranges::count(TakeEvents(), "reward CrosspromoBackFill<>Tag"), toTheEnd);
    }
}

} // namespace

} // namespace wisp
