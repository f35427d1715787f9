/*
 * Follows a repair from its last step back to the street and checks what is counted, reported and
 * shown on the way. Mend brings a one-step repair to its win; the tests then leave by the popup,
 * by Back or through the controller, and compare the total of completed events with the reports
 * sent. Where ads, rating, the big icon or the debug panel matter, Neighbours stands in for those
 * services and notes the calls in order.
 */
#include "RepairGame.h"
#include "framework/neighbours/IAdsServices.h"
#include "framework/neighbours/IBigIconController.h"
#include "framework/neighbours/IDebugPanel.h"
#include "framework/neighbours/IRateController.h"
#include "framework/ui/popups/PopupManager.h"
#include "repair/scene/AfterWinRules.h"
#include "support/Journals.h"

namespace wisp {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Win : public RepairGame {
protected:
    // Keeps the funnel texts of repairs only, so that those of the street and the menus do not
    // disturb the exact lists.
    std::vector<std::string> Reports() {
        auto texts = SentEvents(game, "Funnels");
        std::erase_if(texts, [](const std::string& text) { return text.find("GameplayEvent") == text.npos; });
        return texts;
    }
    bool ReachesStreet() {
        return game->WaitUntil([&] { return game->GetWorld().SceneName() == "Locations"; });
    }
    // Returns with the repair won but its celebration still running, so the caller chooses the
    // moment to break in. It returns void because ASSERT_TRUE needs that.
    void Mend() {
        Open({LooseWing});
        Carry("Screwdriver", "bind wingScrewLoose");
        game->Up();
        ASSERT_TRUE(game->WaitUntil([&] { return Controller().IsWon(); }));
    }
};

TEST_F(Win, ThePopupTakesItsTapLateAndLeadsToTheStreet) {
    Mend();
    // Completion is called by hand while the win runs its course; the total must still come to 1.
    Controller().EventCompleted();
    ASSERT_TRUE(game->WaitUntil([&] { return game->Get<PopupManager>().IsAnyPopupsOpened(); }));
    EXPECT_EQ(Locations().TotalCompletedEventsCount(), 1);
    // Close cannot be touched 1.7 seconds after the popup opens, and can at 2. A tap left over
    // from playing therefore does not shut it.
    game->Wait(1.7f);
    EXPECT_FALSE(CanTouch("Close"));
    game->Wait(0.3f);
    EXPECT_THAT(game->Get<PopupManager>().OpenedPopupIds(), ElementsAre(PopupId::Win));
    game->Tap("Close");
    ASSERT_TRUE(ReachesStreet());
    EXPECT_THAT(Reports(), ElementsAre(EndsWith("Loc1Tibbo_start"), EndsWith("Loc1Tibbo_finish")));
}

TEST_F(Win, BackAtAnyMomentOfTheCelebrationStillCountsItOnce) {
    int wins = 0;
    // From the very moment of the win until long after it, with 4.9 and 5.1 on either side of the
    // fifth second.
    for (const float seconds : {0.0f, 2.0f, 4.9f, 5.1f, 8.0f}) {
        SCOPED_TRACE(seconds);
        Mend();
        game->Wait(seconds);
        game->Back();
        ASSERT_TRUE(ReachesStreet());
        ++wins;
        EXPECT_EQ(Locations().TotalCompletedEventsCount(), wins);
        // The journal lasts over the restarts in Mend. Each round adds one start and one finish,
        // so after three wins there are six reports.
        EXPECT_EQ(std::ssize(Reports()), 2 * wins);
        EXPECT_THAT(Reports().back(), EndsWith("_finish"));
    }
}

TEST_F(Win, BackDuringAToolsWorkLeavesTheEventToBePlayedAgain) {
    Open({LooseWing});
    Carry("Screwdriver", "bind wingScrewLoose");
    game->Up();
    // Long enough for the tool to be at work, too short for it to finish.
    game->Wait(0.2f);
    game->Back();
    ASSERT_TRUE(ReachesStreet());
    EXPECT_EQ(sound.toolSound, "");
    EXPECT_EQ(Locations().TotalCompletedEventsCount(), 0);
    EXPECT_THAT(Reports(), ElementsAre(EndsWith("_start"), EndsWith("_back")));

    // The street's offer is set again, and the event must open and count as if it had not been
    // left.
    OfferInStreet(EventId::Loc1Tibbo);
    GamePlayer player(*game);
    player.Open(EventId::Loc1Tibbo);
    player.Play(1);
    EXPECT_EQ(Locations().TotalCompletedEventsCount(), 1);
}

TEST_F(Win, PlayingSomeMovesStopsMidWayAndThePlayThatFollowsFinishesIt) {
    Open({LooseWing, MuddyHead});
    ASSERT_EQ(StepsLeft(), 2u);
    GamePlayer player(*game);
    player.Move(1);
    EXPECT_EQ(StepsLeft(), 1u);
    EXPECT_FALSE(Controller().IsWon());
    // Zero moves must change nothing, and in particular must not play on to the end.
    player.Move(0);
    EXPECT_EQ(StepsLeft(), 1u);

    player.Play(1);
    EXPECT_EQ(Locations().TotalCompletedEventsCount(), 1);
}

// Writes each noted call into one string as a word and a space, so a test compares what was called
// and in what order at once. Most other members give fixed answers.
struct Neighbours : IRateController, IBigIconController, IAdsServices, IDebugPanel, IDebugGameActions {
    bool IsVotingAvailibale() const override { return true; }
    void SetAvailable(bool state) override { calls += state ? "available " : "unavailable "; }
    // The word is added before empty() is asked, so the answer is always false: the icon was not
    // shown.
    bool TryToShow(Callback<>) override { return (calls += "icon ").empty(); }
    void SetLastGameplayAccessType(EventAccessType) override {}
    bool EndGameAdsShowed() const override { return false; }
    bool ShowEndGameAds() override {
        calls += "ads ";
        return hasAd;
    }
    bool ShowBackButtonAds() override { return false; }
    IDebugGameActions& GameActions() override { return *this; }
    void SetState(bool) override {}
    void Register(const Owner*, const std::string& name, Callback<> action) override {
        quickActions[name] = action;
    }
    void Unregister(const Owner*, const std::string& name) override { quickActions.erase(name); }

    bool hasAd = false;
    std::string calls;
    std::map<std::string, Callback<>> quickActions;
};

TEST_F(Win, WhatFollowsThePopupDependsOnTheCountOfWins) {
    // The icon is tried only when no ad was shown and no rating popup came first. With 8 wins on
    // ios and no ad, voting is made unavailable, the ad is tried and then the icon; with 3 wins
    // the rating popup comes first and the ad ends the list.
    const struct {
        const char* platform;
        EventId event;
        int wins;
        bool hasAd;
        const char* calls;
    } cases[] = {
        {"android", EventId::Loc1Tibbo, 2, false, "rate ads "},
        {"android", EventId::Loc1SuperCat, 2, false, "unavailable ads icon "},
        {"android", EventId::Loc1Tibbo, 3, true, "unavailable ads "},
        {"ios", EventId::Loc1Tibbo, 3, false, "rate ads "},
        {"ios", EventId::Loc1Tibbo, 8, false, "unavailable ads icon "},
        {"ios", EventId::Loc1Tibbo, 9, false, "available ads icon "},
        {"ios", EventId::Loc1Tibbo, 12, true, "available ads "},
        {"android", EventId::Loc1Tibbo, 12, true, "rate ads "},
    };
    for (const auto& [platform, event, wins, hasAd, calls] : cases) {
        SCOPED_TRACE(testing::Message() << platform << " " << wins);
        Neighbours neighbours;
        neighbours.hasAd = hasAd;
        // Takes the place of the binding made in RepairGame's constructor, so `sound` records
        // nothing in this test.
        game.rebind = [&](Container& container) {
            container.BindInstance(neighbours).As<IRateController, IBigIconController, IAdsServices>();
        };
        // Gives the rating popup the look of the win popup, so that it can be opened here.
        game.WriteResource("Configs/PopupsConfig.json",
                           R"([ { "PopupId": "Rate", "ResourcesPath": "Popups/Win" } ])");
        game.Set("platform", platform);
        Open(event);
        // Opening the event counts nothing, so the total is filled up by completing Loc1Tibbo
        // until it reaches the case's number.
        while (Locations().TotalCompletedEventsCount() < wins) {
            OfferInStreet(EventId::Loc1Tibbo);
            Locations().CompleteEvent(EventId::Loc1Tibbo);
        }

        game->Find<AfterWinRules>()->Apply();
        if (game->Get<PopupManager>().LastPopupId() == PopupId::Rate) {
            // Noted before Back closes the popup, because the ad follows the closing and has to
            // stand after it.
            neighbours.calls += "rate ";
            game->Back();
            game->Wait(0.5f);
        }
        EXPECT_EQ(neighbours.calls, calls);
        // The container is bound to the local neighbours, so the game must end before they go out
        // of scope.
        game.Quit();
    }
}

TEST_F(Win, DebugModeSkipsEveryKindOfStepEvenHalfDone) {
    Neighbours neighbours;
    game.rebind = [&](Container& container) { container.BindInstance(neighbours).As<IDebugPanel>(); };
    Open({BentWheel, MuddyHead, LooseWing});
    // Outside debug mode the call does nothing.
    Controller().SkipGameStep();
    EXPECT_EQ(StepsLeft(), 3);

    neighbours.quickActions.at("Debug mode")();
    Carry("Wrench", "extract wheelFrontBent");
    game->Up();
    ASSERT_TRUE(game->WaitUntil([&] { return CanTouch("Basket"); }));
    // Called while the broken part still waits for the basket: the extraction is finished, the
    // basket goes away and the new wheel lies ready.
    Controller().SkipGameStep();
    game->Wait(2);
    EXPECT_FALSE(CanTouch("Basket"));
    ExpectAtRest("wheelFront");
    Controller().SkipGameStep();
    // The wheel was still to be placed, yet one more call wins. So the two calls have also
    // finished the mud and the wing, which no tool has touched.
    EXPECT_TRUE(game->WaitUntil([&] { return Controller().IsWon(); }));
    game.Quit();
}

TEST_F(Win, TheControllersOwnWaysOutGoThroughTheAdRulesOrPastThem) {
    Neighbours neighbours;
    neighbours.hasAd = true;
    game.rebind = [&](Container& container) { container.BindInstance(neighbours).As<IAdsServices>(); };
    Open({LooseWing});
    const Handle<GameplayController> first = &Controller();
    Controller().Reload();
    // The handle turns empty when the first controller is destroyed, which tells the reloaded
    // scene from the old one.
    ASSERT_TRUE(game->WaitUntil([&] { return !first; }));
    game->Wait(3);
    EXPECT_EQ(StepsLeft(), 1);

    EXPECT_TRUE(Controller().BackToLocation());
    // Goes past the ads: the single "ads " below comes from BackToLocation.
    Controller().BackToLocationWithoutAds();
    EXPECT_TRUE(ReachesStreet());
    EXPECT_EQ(neighbours.calls, "ads ");
    game.Quit();
}

} // namespace

} // namespace wisp
