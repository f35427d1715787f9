/*
 * Checks what the game reports to outside services by reading back the journals that a run leaves
 * in its data folder. The tests let the automatic player win events or raise ad signals by hand,
 * then compare the events, properties and opened links in the journals. They cover a first run up
 * to the rating request, the player's way out of a dialog, and what is remembered from one run to
 * the next.
 */
#include "autoplay/GamePlayer.h"
#include "engine/device/INativeDialog.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/backends/FirebaseDynamicLinksService.h"
#include "support/Journals.h"

#include <gmock/gmock.h>

namespace wisp {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// All but the monetisation type, whose moment depends on the remote data.
std::vector<std::string> SentProperties(const TestGame& game) {
    std::vector<std::string> texts;
    // An entry that holds no property gives an empty name and is passed over; the rest keep the
    // order in which they were sent.
    for (const Json& entry : JournalOf(game, "analytics"))
        if (const std::string name = entry.value("property", ""); !name.empty() && name != "MonetizationType")
            texts.push_back(name + "=" + entry.value("value", ""));
    return texts;
}

TEST(PlayerServices, AFirstRunIsReportedAndItsSecondWinAsksForARating) {
    TestGame game;
    game.skipTerms = false;
    game.Set("locale", "en-US");
    GamePlayer player(game.Start());
    std::vector<std::string> won;
    // The first win is the kitten's, which does not count.
    const auto note = [&](EventId event) {
        won.push_back("Avenue_GameplayEvent_" + std::string(NameOf(event)));
    };

    player.Play(1);
    player.Play(2, note);
    // Read both before and after the last win, which pins the request to that win and not an
    // earlier one.
    EXPECT_THAT(SentEvents(game, "CR_PUSH_RATE"), IsEmpty());
    player.Play(1, note);
    EXPECT_THAT(SentEvents(game, "CR_PUSH_RATE"), ElementsAre("Rate-Open", "Rate-Refuse"));
    EXPECT_THAT(SentEvents(game, "FirstLaunch"), ElementsAre("first_launch"));
    EXPECT_THAT(OpenedUrls(game), IsEmpty());

    std::vector<std::string> funnel{"MainMenu",
                                    "ChooseLocationMenu",
                                    "LocationShow_Avenue",
                                    "LocationClick_Avenue_Free",
                                    "Avenue",
                                    "PhoneClick",
                                    "Avenue_GameplayEvent_Super1_start",
                                    "Avenue_GameplayEvent_Super1_finish",
                                    "Avenue_GameplayEvent_Super2_start",
                                    "Avenue_GameplayEvent_Super2_finish"};
    for (const std::string& event : won) {
        funnel.push_back("Avenue");
        // Compared by address, so only the first element matches, even if a later event has the
        // same name.
        if (&event == &won.front())
            funnel.push_back("PhoneClick");
        funnel.insert(funnel.end(), {"PlayLaunch_free", event + "_start", event + "_finish"});
    }
    EXPECT_EQ(SentEvents(game, "Funnels"), funnel);

    std::vector<std::string> properties = SentProperties(game);
    // Only the first seven are held to a fixed order; later ones are dropped. If fewer were sent,
    // the empty texts added here make the comparison fail.
    properties.resize(7);
    EXPECT_THAT(properties,
                ElementsAre("Language=en", "CycleNumber=0", "TrafficSource=organic", "BannersPerUser=0",
                            "InterstitialsPerUser=0", "RewardsPerUser=0", "DeviceLanguage=en-us"));
}

TEST(PlayerServices, PlayFindsItsWayOutOfADialogAndTheAboutScreen) {
    TestGame game;
    game.Start();
    ASSERT_TRUE(game->WaitUntil([&] { return game->FindTouchable("About").has_value(); }, 30));
    game->Wait(1);
    game->Tap("About");
    game->Wait(1);
    ASSERT_TRUE(game->FindTouchable("Feedback"));
    // The dialog comes up over the About screen, so the player has two things to leave before it
    // can play.
    game->Get<INativeDialog>().Show("Title", "Body", {"OK"}, {});

    EXPECT_NO_THROW(GamePlayer(*game).Play(1));
    // Feedback was within reach, yet no link may have been opened on the way out.
    EXPECT_THAT(OpenedUrls(game), IsEmpty());
}

TEST(PlayerServices, TheFirstLinkAndTheCountOfOthersAdsOutliveTheRun) {
    TestGame game;
    game.rebind = DynamicLinksInstaller::Install<FirebaseDynamicLinksService>;
    game.Set("receivedLink", "first");
    game.Start().Wait(1);
    // Four ads are announced without being shown. Only the two AdMob zones count, hence
    // RewardsPerUser=2 in the next run; the cross-promotion zones add nothing.
    for (const char* zone : {"AdMob_1", "CrosspromoFeatured_1", "CrosspromoBackFill_1", "AdMob_2"})
        game->Get<IAdvertismentController>().OnShowed(zone, AdType::Rewarded, "");
    game.Quit();

    // Clears the first run's journal, so the properties read below can come only from the second
    // run.
    std::filesystem::remove(game.Data("platform/analytics.jsonl"));
    // A later link must not replace the first one as the traffic source.
    game.Set("receivedLink", "second");
    game.Start().Wait(1);
    EXPECT_THAT(SentProperties(game),
                testing::IsSupersetOf({"TrafficSource=first", "RewardsPerUser=2", "InterstitialsPerUser=0"}));
    EXPECT_THAT(SentProperties(game), testing::Not(Contains("TrafficSource=second")));
}

} // namespace

} // namespace wisp
