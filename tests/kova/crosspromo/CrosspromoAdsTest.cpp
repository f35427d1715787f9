/*
 * Runs the whole game against a loopback server and checks which promoted app an ad picks, when an
 * ad counts as loaded, and which events and links follow a show or a tap. A test first changes the
 * server's answers or the game's settings, then calls Run, and only then asks the ads, since Run
 * is what makes the game take up the new data. Calling Run again acts as a restart: preferences
 * and cached files stay, which is how turns, cooldowns and limits are followed from one session to
 * the next.
 */
#include "PromoGame.h"
#include "framework/neighbours/ICrosspromoEvents.h"
#include "support/Monetization.h"

namespace wisp {
namespace {

using namespace testing;
using SampleFiles::OfApp;

struct CrosspromoAdsTest : PromoGame {
    // A failed show is recorded but does not stop the test, and the app's id is still returned.
    // The id is asked of the banner object even though the question is about the interstitial.
    std::string ShowBackFillInterstitial() {
        EXPECT_TRUE(BackFill().Interstitial().Show());
        return BackFill().Banner().GetCurrentBudnleId(AdType::Interstitial);
    }
    // Takes the inside of a JSON object, without its braces, and makes the app the featured one
    // with a single interstitial entry. The doubled braces are how fmt writes a literal brace.
    void FeatureInterstitial(std::string_view settings, const std::string& app = Lagoon) {
        server.Patch(
            SampleFiles::Featured,
            fmt::format(
                R"({{"Default": {{"BundleId": "{}", "AdTypeSettings": [{{"AdType": "Interstitial", {}}}]}}}})",
                app, settings));
    }
};

TEST_F(CrosspromoAdsTest, TheWaterfallTakesTurnsAsFarAsThisAppsPlace) {
    // Apps are single letters, and this one is X.
    struct Case {
        std::string mainApp, otherApps;
        bool selfPromotion;
        std::string picks;
    };
    game.Start();
    auto& preferences = game->Get<Preferences>();
    // The main app takes every other turn and the others share the rest: M, A, M, B, M, C, then M,
    // A again. The list is cut at X, so C in "AXC" is never reached, and X itself gets a turn only
    // with self-promotion. If X is the main app, the result is A alone or X alone, and with nobody
    // left the name is empty.
    for (const Case& test : std::vector<Case>{{"M", "ABC", false, "MAMBMCMA"},
                                              {"M", "AXC", false, "MAMAMAMA"},
                                              {"M", "AXC", true, "MAMXMAMX"},
                                              {"M", "XA", false, "MMMMMMMM"},
                                              {"M", "XA", true, "MXMXMXMX"},
                                              {"X", "AB", false, "AAAAAAAA"},
                                              {"X", "AB", true, "XXXXXXXX"},
                                              {"M", "", false, "MMMMMMMM"},
                                              {"X", "", false, ""}}) {
        // The turns are kept in preferences, so without this reset a case would go on where the
        // one before it stopped.
        preferences.SetInt("CROSSPROMO_MAIN_BANNER", -1);
        preferences.SetInt("CROSSPROMO_OTHER_BANNER", -7); // As good as none.
        BackFillLocalizationData entry{"", test.mainApp, {}};
        // Builds a string of one character, the app's letter.
        for (const char app : test.otherApps)
            entry.otherApps.emplace_back(1, app);
        BackFillWaterafall waterfall(preferences, "X", test.selfPromotion, entry, AdType::Banner);
        std::string picks;
        // Eight picks are enough to see a repeat, as the longest round here, MAMBMC, has six.
        for (int i = 0; i < 8; ++i)
            picks += waterfall.GetNextApp();
        EXPECT_EQ(picks, test.picks) << test.mainApp << " " << test.otherApps << " " << test.selfPromotion;
    }
}

TEST_F(CrosspromoAdsTest, BackFillGoesOnWithItsTurnsAfterARestartAndSkipsAnAppThatIsNotReady) {
    Run();
    EXPECT_EQ(ShowBackFillInterstitial(), Bakery);
    Run();
    EXPECT_EQ(ShowBackFillInterstitial(), Lagoon);
    // The turn is Bakery's again, but its picture is gone, so Lagoon is shown twice running.
    remove(Cached(Bakery, "en/Interstitial.png"));
    EXPECT_EQ(ShowBackFillInterstitial(), Lagoon);

    // A rewarded ad needs the big icon as well as the video. Bakery drops out for its video, then
    // Lagoon for its icon, and no app remains.
    remove(Cached(Bakery, "en/Rewarded.mp4"));
    EXPECT_TRUE(BackFill().Rewarded().IsLoaded());
    remove(Cached(Lagoon, "Icon_Big.png"));
    EXPECT_FALSE(BackFill().Rewarded().IsLoaded());
    EXPECT_FALSE(BackFill().Rewarded().Show());
}

TEST_F(CrosspromoAdsTest, WithoutAServerNothingIsLoadedUntilBackFillIsOnAndThenTheBuiltInCreativesShow) {
    // An empty address means that no server is asked.
    game.Set("dataServer", "");
    Run();
    EXPECT_FALSE(BackFill().Banner().IsLoaded() || BackFill().Interstitial().IsLoaded() ||
                 Featured().Banner().IsLoaded());
    EXPECT_FALSE(Featured().Banner().Show());

    SwitchOnBackFill(game);
    Run();
    EXPECT_TRUE(BackFill().Banner().IsLoaded() && BackFill().Interstitial().IsLoaded());
    // There is a built-in banner and interstitial but no built-in video.
    EXPECT_FALSE(BackFill().Rewarded().IsLoaded());
    EXPECT_TRUE(BackFill().Banner().Show());
    game->Tap("BannerImage");
    // The built-in picture still leads to an app's store page, here Bakery's.
    EXPECT_THAT(OpenedUrls(game), ElementsAre(StorePage(Bakery)));

    game.Set("platform", "ios");
    Run();
    EXPECT_EQ(ShowBackFillInterstitial(), Bakery);
    EXPECT_TRUE(BackFill().Banner().Show());
}

TEST_F(CrosspromoAdsTest, AListOfOnlyThisAppShowsTheBuiltInCreativeAndNoRewardedAd) {
    // This app has all that it would take.
    server.Patch(SampleFiles::AppInfo, R"({"AppLocalizationData": {"Default": {"LanguageCode": "en"}}})");
    // Bakery's files are served under this app's name, so if this app is passed over, missing
    // creatives cannot be the reason.
    for (const std::string file :
         {"Interstitial/Interstitial_en.png", "Rewarded/Rewarded_en.mp4", "IconBig.png"})
        server.Answer(OfApp(ThisApp, "Resources/" + file),
                      LoopbackServer::SampleFile("velmora/" + OfApp(Bakery, "Resources/" + file)));
    server.Patch(SampleFiles::BackFill, R"({"Default": {"MainApp": "com.velmora.wisp", "OtherApps": null}})");
    Run();
    // The list names just this app, which may not promote itself yet, so the built-in creative
    // shows under Bakery's id.
    EXPECT_EQ(ShowBackFillInterstitial(), Bakery);
    EXPECT_FALSE(BackFill().Rewarded().IsLoaded());

    server.Patch(SampleFiles::AppInfo, R"({"MediationModulesStatuses": {"SelfCrosspromoAvailable": true}})");
    Run();
    EXPECT_EQ(ShowBackFillInterstitial(), ThisApp);
    EXPECT_TRUE(BackFill().Rewarded().IsLoaded());
}

TEST_F(CrosspromoAdsTest, OnlyTheAdThatWasShownHearsTheCanvasAndTellsTheAnalytics) {
    // Lives in the test body and writes down the ad events in the order they arrive; the icon
    // events are ignored.
    struct Analytics : ICrosspromoEvents {
        void ShowAd(std::string_view name) override { events.push_back("show " + std::string(name)); }
        void ClickAd(std::string_view name) override { events.push_back("click " + std::string(name)); }
        void ShowIcon(std::string_view) override {}
        void ClickIcon(std::string_view) override {}
        Texts events;
    } analytics;
    game.rebind = [&](Container& container) { container.BindInstance(analytics).As<ICrosspromoEvents>(); };
    Run();
    // The other two ads get a prefix, so an event that reached the wrong ad would stand in the
    // list as "banner show" or the like.
    Hear(Featured().Interstitial());
    Hear(Featured().Banner(), "banner ");
    Hear(BackFill().Interstitial(), "back-fill ");

    EXPECT_TRUE(Featured().Interstitial().Show());
    game->Tap("Creative");
    EXPECT_THAT(heard, ElementsAre("show", "click", "hide"));
    EXPECT_THAT(OpenedUrls(game), ElementsAre(StorePage(Lagoon)));
    EXPECT_THAT(analytics.events, ElementsAre("show interstitial_featured", "click interstitial_featured"));
    EXPECT_FALSE(Featured().Interstitial().IsLoaded());
    // The game holds a reference to the local analytics and the fixture outlives this body, so the
    // game must end here first.
    game.Quit();
}

TEST_F(CrosspromoAdsTest, AFeaturedAdKeepsItsCooldownAndLimitsAcrossRestartsUntilAnotherAppIsFeatured) {
    const std::string_view limits = R"("CooldownTimer": 10, "LimitShow": 2, "ClickDisable": 1)";
    FeatureInterstitial(limits);
    Run();
    ASSERT_TRUE(Featured().Interstitial().IsLoaded());
    EXPECT_FALSE(Featured().Banner().IsLoaded()) << "it has no settings";
    Featured().Interstitial().Show();

    Run();
    // 9 minutes fall short of the cooldown of 10, and 2 more make 11. The show came before the
    // restart, so its time must have been saved.
    PassMinutes(9);
    EXPECT_FALSE(Featured().Interstitial().IsLoaded());
    PassMinutes(2);
    EXPECT_TRUE(Featured().Interstitial().IsLoaded());
    Featured().Interstitial().Show();
    // An hour is well past the cooldown, which leaves the limit of two shows as the reason.
    PassMinutes(60);
    EXPECT_FALSE(Featured().Interstitial().IsLoaded()) << "shown twice";

    // The limits are the same but the app is new, so the counters start again from zero.
    FeatureInterstitial(limits, Bakery);
    Run();
    EXPECT_TRUE(Featured().Interstitial().IsLoaded());
    Featured().Interstitial().Show();
    game->Tap("Creative");
    // One show of two is used and the cooldown is over, so the single allowed click is what keeps
    // the ad away.
    PassMinutes(60);
    EXPECT_FALSE(Featured().Interstitial().IsLoaded()) << "clicked once";

    const char* key = "CROSSPROMO_FEATURED_INTERSTITIAL_en_COUNTERS";
    // The featured app stays Bakery, so the fresh counters below come from the unreadable text and
    // not from a change of app.
    game->Get<Preferences>().SetString(key, "{damaged");
    Run();
    EXPECT_TRUE(Featured().Interstitial().IsLoaded());
    EXPECT_THAT(
        game->Get<Preferences>().GetString(key),
        StartsWith(
            R"({"BundleId":"com.velmora.bakery","ClickCounter":0,"ShowCounter":0,"LastShowTime":"0001-01-01T00:00:00)"));
}

TEST_F(CrosspromoAdsTest, AnyOneOfTheServersSwitchesKeepsAFeaturedAdAway) {
    const std::string lagoon = OfApp(Lagoon, "AppInfo.json");
    for (const auto& [path, patch] : std::vector<std::pair<std::string, std::string>>{
             {SampleFiles::AppInfo, R"({"MediationModulesStatuses": null})"},
             {SampleFiles::Featured, R"({"Default": {"Enabled": false}})"},
             {SampleFiles::Featured, R"({"Default": {"ShowInApps": ["com.velmora.bakery"]}})"},
             {lagoon, R"({"CommonInfo": null})"},
             {lagoon, R"({"CommonInfo": {"StoreUrl": "file:///etc/passwd"}})"},
             {lagoon, R"({"AppLocalizationData": null})"}}) {
        server.Patch(path, patch);
        Run();
        EXPECT_FALSE(Featured().Banner().IsLoaded()) << patch;
        // Puts the sample file back, so that the next patch is tested alone.
        server.Answer(path, LoopbackServer::SampleFile("velmora/" + path));
    }
}

TEST_F(CrosspromoAdsTest, ASpecialLinkReplacesTheStorePageUnlessItIsUnsafe) {
    for (const char* link : {"https://velmora.example/party", "file:///etc/passwd"}) {
        // The high limits keep the second show possible, as both rounds feature the same app.
        FeatureInterstitial(fmt::format(R"("LimitShow": 9, "ClickDisable": 9, "SpecialLink": "{}")", link));
        Run();
        Featured().Interstitial().Show();
        game->Tap("Creative");
    }
    // The file link is dropped and the store page opens in its place; the tap is not lost.
    EXPECT_THAT(OpenedUrls(game), ElementsAre("https://velmora.example/party", StorePage(Lagoon)));
}

TEST_F(CrosspromoAdsTest, AShowWhosePictureIsNoPictureSaysSoAndRaisesNothing) {
    server.Answer(OfApp(Lagoon, "Resources/Interstitial/Interstitial_en.png"), {"<html>"});
    Run();
    Hear(Featured().Interstitial());
    EXPECT_FALSE(Featured().Interstitial().Show());
    // Not even "show" is raised, so a listener never waits for a "hide" that cannot come.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(exists(Cached(Lagoon, "en/Interstitial.png")));
}

} // namespace
} // namespace wisp
