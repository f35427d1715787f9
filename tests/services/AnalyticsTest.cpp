/*
 * Checks which analytics events, user properties and crashes leave the game, and in what form. A
 * test sets up the platform, services or saved choice first, then starts the game, makes the calls
 * and lets time pass. What was sent is read from journals that outlast a restart, while what was
 * logged is gathered from the debug log. The two differ in time: a log line is there at once, but
 * sending waits until the library is ready.
 */
#include "framework/logging/IDebugService.h"
#include "framework/logging/LogMessage.h"
#include "framework/neighbours/IGameCycleCounter.h"
#include "framework/neighbours/ILocalizationController.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/WispEventsSender.h"
#include "services/analytics/backends/DummyAnalyticsService.h"
#include "services/analytics/backends/FirebaseDynamicLinksService.h"
#include "services/analytics/timers/AnalyticsTimeRanges.h"
#include "services/analytics/timers/AnalyticsTimers.h"
#include "support/Journals.h"
#include "support/Monetization.h"

#include <gmock/gmock.h>

namespace wisp {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public testing::Test, public Owner {
protected:
    // Every start brings a new debug service, so the subscription is made again each time. The
    // lines in logged are kept over restarts.
    void Start() {
        game.Start().Get<IDebugService>().OnRawLog.Subscribe(this, [this](const LogMessage& line) {
            if (line.tag == "ANALYTICS")
                logged.push_back(line.message);
        });
    }
    IAnalyticsService& Analytics() { return game->Get<IAnalyticsService>(); }

    TestGame game;
    std::vector<std::string> logged;
};

TEST_F(AnalyticsTest, FunnelsSendTheirTextsInOrderAcrossReadiness) {
    using enum LocationId;
    Start();
    auto& funnels = game->Get<WispEventsSender>().WispFunnelsEventsGroup();
    funnels.StartScreen(LevelId::MenuMain);
    funnels.StartScreen(LevelId::MenuMain);
    // Gameplay is no screen of this funnel: it sends nothing and leaves MainMenu as the current
    // one.
    funnels.StartScreen(LevelId::Gameplay);
    EXPECT_EQ(funnels.CurrentScreenId(), "MainMenu");
    // The library is not ready yet. The two MainMenu texts are held back and must come first once
    // it is.
    EXPECT_THAT(SentEvents(game, "Funnels"), IsEmpty());

    game->Wait(0.2f);
    // Continuing changes the current screen but sends no text, so ChooseLocationMenu is missing
    // from the list below.
    funnels.ContinueScreen(LevelId::MenuChoose);
    EXPECT_EQ(funnels.CurrentScreenId(), "ChooseLocationMenu");
    // Three calls give two texts: the second repeats the panel in focus and is dropped, and the
    // third is forced through.
    for (const bool force : {false, false, true})
        funnels.FocusLocationPanel(Avenue, force);
    funnels.SelectLocationPanel(Suburb, ContentType::Ads);
    // Without a content type the text ends in "Block".
    funnels.SelectLocationPanel(ComingSoonDashy);
    funnels.ActivateMinigame(LocationEventLauchType::DragCharacter, EventAccessType::reward);
    funnels.ActivateMinigame(LocationEventLauchType::DoubleClick, EventAccessType::free);
    // A launch without a type has an empty first part, which leaves "_free".
    funnels.ActivateMinigame(LocationEventLauchType::None, EventAccessType::free);
    funnels.SuperMinigame1Interrupt(Docks);
    funnels.EndSuperMinigame(Docks);
    funnels.StartMinigame(Avenue, EventId::none);
    funnels.FillProgressBar(Avenue);
    funnels.TransitionToNextLocation(Avenue);

    EXPECT_THAT(SentEvents(game, "Funnels"),
                ElementsAre("MainMenu", "MainMenu", "LocationShow_Avenue", "LocationShow_Avenue",
                            "LocationClick_Suburb_Ads", "LocationClick_ComingSoonDashy_Block",
                            "PlayGear_reward", "PlayLaunch_free", "_free", "Docks_GameplayEvent_Super1_back",
                            "Docks_GameplayEvent_Super2_finish", "Avenue_GameplayEvent_none_start",
                            "ProgressBarFull_Avenue", "ProgressBarClick_Avenue"));
}

TEST_F(AnalyticsTest, FirstLaunchAndFtueAreSentOnceForAnInstallation) {
    // The same installation started twice; `run` is also the number of first launches already in
    // the journal.
    for (const size_t run : {0, 1}) {
        Start();
        game->Get<BaseEventsSender>().FtueEventsGroup().Begin();
        // The event goes out between 5.4 and 5.6 seconds after the start. In the first run the
        // journal is still empty here, and in the second it holds the one from before.
        game->Wait(5.4f);
        EXPECT_EQ(SentEvents(game, "FirstLaunch").size(), run);
        game->Wait(0.2f);
        // Still a single entry after the second run, and the same goes for ftue_begin, although
        // Begin was called twice.
        EXPECT_THAT(SentEvents(game, "FirstLaunch"), ElementsAre("first_launch"));
        EXPECT_THAT(SentEvents(game, "FTUE"), ElementsAre("ftue_begin"));
    }
}

TEST_F(AnalyticsTest, TheBaseFunnelReportsAScreenOnceInEachCycle) {
    struct Cycles : IGameCycleCounter {
        int TotalRealCompletedGameCycles() const override { return count; }
        int count = 0;
    };
    game.rebind = [](Container& container) {
        // Bound by its own class as well, so that the test can reach count and change the cycle
        // while the game runs.
        container.Bind<Cycles>().As<IGameCycleCounter>();
        container.Bind<BaseEventsSender>();
    };
    game.Set("platform", "desktop"); // Ready at once.
    Start();
    // The second call falls in the same cycle as the first and is dropped; the third, in cycle 1,
    // is sent again.
    for (const int cycles : {0, 0, 1}) {
        game->Get<Cycles>().count = cycles;
        game->Get<BaseEventsSender>().FunnelsEventsGroup().StartScreen("Docks");
    }
    EXPECT_THAT(SentEvents(game, "Funnels"), ElementsAre("Docks_start", "Docks_start"));
}

TEST_F(AnalyticsTest, OnlyThreeTypesOfValueAreSentButAllAreLogged) {
    Start();
    Analytics().LogEvent(
        "e",
        AnalyticsParameters{{"a", "x"}, {"b", 1}, {"c", int64_t{2}}, {"d", 0.5}, {"e", true}, {"f", {}}});
    Analytics().LogEvent("listed", std::vector<std::string>{"a"});
    Analytics().SetUserProperty(AnalyticsUserPropertyId::TrafficSource, "poster");
    // The exact list shows two more things: the event with a plain list of names and the user
    // property leave no line in this log. It is compared before any wait, as logging does not
    // depend on the library.
    EXPECT_THAT(logged, ElementsAre("e_(a=x)_(b=1)_(c=2)_(d=0.5)_(e=True)_(f=)"));
    game->Wait(0.2f);
    const auto sent = JournalOf(game, "analytics");
    // The whole object is compared, so the int b, the bool e and the empty f must be absent. Text,
    // int64_t and double get through.
    EXPECT_THAT(sent, Contains(Json::parse(R"({"event": "e", "parameters": {"a": "x", "c": 2, "d": 0.5}})")));
    EXPECT_THAT(sent, Contains(Json::parse(R"({"property": "TrafficSource", "value": "poster"})")));
}

TEST_F(AnalyticsTest, TheMonetizationTypeIsAUserProperty) {
    UseMonetizationType(game, MonetizationType::AdsPriorityInter);
    Start();
    game->Wait(1);
    EXPECT_THAT(JournalOf(game, "analytics"),
                Contains(Json::parse(R"({"property": "MonetizationType", "value": "AdsPriorityInter"})")));
}

TEST_F(AnalyticsTest, TheLanguagePropertyIsTheLanguageThatTheGameSpeaks) {
    const auto sent = [this] {
        std::vector<std::string> languages;
        for (const Json& entry : JournalOf(game, "analytics"))
            if (entry.value("property", "") == "Language")
                languages.push_back(entry["value"]);
        return languages;
    };
    // A language that the game lacks, then a choice of the player's, which outlasts the device's.
    game.Set("locale", "it_IT");
    Start();
    game->Get<ILocalizationController>().LocalizationChange("fr", true);
    game->Wait(1);
    game.Set("locale", "de_DE");
    Start();
    game->Wait(1);
    // Italian falls back to "en", the change sends "fr", and the second start sends "fr" again
    // although the device now says German.
    EXPECT_THAT(sent(), ElementsAre("en", "fr", "fr"));
}

TEST_F(AnalyticsTest, WithoutALibraryEventsAreOnlyLogged) {
    // Two ways for the library not to come up, then a service that takes its place. The journal
    // must be empty after each, while the log has the event.
    for (const std::string script : {"fail", "silent", "dummy"}) {
        if (script == "dummy")
            game.rebind = [](Container& container) {
                container.Bind<DummyAnalyticsService>().As<IAnalyticsService>();
            };
        else
            game.Set("analytics", script);
        Start();
        Analytics().LogEvent(script);
        game->Wait(1);
        EXPECT_THAT(logged, Contains(script));
        EXPECT_THAT(JournalOf(game, "analytics"), IsEmpty());
    }
}

TEST_F(AnalyticsTest, AnUncaughtExceptionIsRecordedAsFatal) {
    Start();
    // Thrown from a delayed call, so it comes up through the game's own loop and out of Wait,
    // having been recorded on the way.
    game->Get<WispEventsSender>().After(0.2f, [this] { game->Get<ICrashlyticsService>().TestCrash(); });
    EXPECT_THROW(game->Wait(1), std::runtime_error);
    EXPECT_THAT(JournalOf(game, "crashes"),
                ElementsAre(Json{{"exception", "Test exception please ignore"}, {"fatal", true}}));
}

TEST_F(AnalyticsTest, AReceivedLinkIsPassedOn) {
    game.Set("receivedLink", "https://example.com/?utm_source=poster");
    game.rebind = DynamicLinksInstaller::Install<FirebaseDynamicLinksService>;
    Start();
    std::vector<std::string> links;
    // The link was set before the start and the listener comes after it. It is still received,
    // because the link is passed on during the wait.
    game->Get<IDynamicLinksService>().OnDynamicLinkReceived.Subscribe(
        this, [&](const std::string& link) { links.push_back(link); });
    game->Wait(1);
    EXPECT_THAT(links, ElementsAre("https://example.com/?utm_source=poster"));
}

TEST_F(AnalyticsTest, OnlySavedTimersOutliveTheRun) {
    // The return type is spelled out to hand back the component itself; plain deduction would make
    // a copy.
    const auto start = [this]() -> auto& {
        Start();
        return game.Spawn(R"({"components": {"AnalyticsAdvanceEventsTimers": {}}})")
            .Require<AnalyticsAdvanceEventsTimers>();
    };
    auto& timers = start();
    timers.StartTimer("kept", true);
    timers.StartTimer("lost", false);
    game->Wait(0.5f);
    // Paused after half a second, so the next half second must not count and 0.5 is expected, not
    // 1.
    timers.PauseTimer("kept");
    game->Wait(0.5f);
    // The pause comes before the restart; nothing else in this test asks for the timers to be
    // saved.
    game->SetPaused(true);

    auto& reloaded = start();
    EXPECT_NEAR(reloaded.CompleteTimer("kept"), 0.5f, 0.02f);
    // Completing a timer also removes it, so a second call gives 0, just as for a timer that was
    // not saved.
    EXPECT_EQ(reloaded.CompleteTimer("kept"), 0);
    EXPECT_EQ(reloaded.CompleteTimer("lost"), 0);
}

TEST(AnalyticsTimeRanges, NameTheRangeOfATime) {
    // The name comes from the limits around the time, and a limit belongs to the range that it
    // opens: 10 is in "10_30" and 30 in "30_plus". The first limit does not show in "less_10", and
    // a time below zero is an error even though -1 lies above -5.
    const AnalyticsTimeRanges ranges({-5, 10, 30});
    EXPECT_EQ(ranges.GetDiapason(9.9f), "less_10");
    EXPECT_EQ(ranges.GetDiapason(10), "10_30");
    EXPECT_EQ(ranges.GetDiapason(30), "30_plus");
    EXPECT_EQ(ranges.GetDiapason(-1), "diapason_error");
}

} // namespace

} // namespace wisp
