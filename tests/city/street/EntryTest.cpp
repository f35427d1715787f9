/*
 * Checks entering and leaving a street. The Suburb may be closed behind a popup that asks for ads,
 * and the tests follow it through giving up, watching ads without and with one loaded, and the
 * unlock itself. The ad service is simulated: a test sets whether an ad is loaded and reports its
 * closing by calling OnClosed. The last test covers going back to the choice of locations, with
 * what that records and when it starts the super event again.
 */
#include "city/popups/PopupOpenLocationForAds.h"
#include "city/street/StreetGame.h"

namespace wisp {
namespace {

using enum MonetizationType;

/// The gate goes by the location's id, so any street will do for the Suburb.
class GateTest : public StreetGame {
protected:
    GateTest() {
        game.WriteResource("Locations/Suburb/LocationRoot.json",
                           R"({ "template": "Locations/Avenue/LocationRoot" })");
    }

    void EnterSuburb(MonetizationType type, int adsWatched) {
        terms.type = type;
        Start(LocationId::Suburb);
        // Set between Start, which loads the data, and Enter, which decides whether to show the
        // gate.
        Data().unlockForAdsCounter = adsWatched;
        Enter();
    }
};

TEST_F(GateTest, OnlyTheTypesThatPutAdsFirstLockTheSuburb) {
    for (const MonetizationType type : EnumValues<MonetizationType>()) {
        SCOPED_TRACE(NameOf(type));
        // Two ads, one short of the three that open the Suburb, so the type alone decides.
        EnterSuburb(type, 2);
        const bool locked = type == AdsPriority || type == AdsPriorityInter || type == AdsPriorityReward;
        EXPECT_EQ(TopPopup(), locked ? PopupId::SuburbOpenForAds : PopupId::None);
        bool allowed = false;
        // The action runs only if it is permitted, so the flag stays false behind the gate. This
        // catches a street that hides the popup but still refuses taps, or the reverse.
        Street().CheckActionPermission([&] { allowed = true; });
        EXPECT_EQ(allowed, !locked);
    }
    EnterSuburb(AdsPriority, 3);
    EXPECT_EQ(TopPopup(), PopupId::None);
}

TEST_F(GateTest, GivingUpLeadsBackToTheChoice) {
    EnterSuburb(AdsPriority, 1);
    game->Wait(4.5f);
    game->Tap("Close");
    EXPECT_TRUE(Reaches(LevelId::MenuChoose));
}

TEST_F(GateTest, TheHeroAnswersTapsAfterTheUnlock) {
    ads.loaded = true;
    // With 2 ads already counted, the one closed below is the third and opens the street.
    EnterSuburb(AdsPriority, 2);
    game->Wait(4.5f);
    game->Tap("WatchAd");
    ads.OnClosed("zone", AdType::Interstitial);
    // Both conditions are needed: the phone can be active while input is still blocked, and a tap
    // would then be lost.
    ASSERT_TRUE(game->WaitUntil([&] { return Street().Phone().IsActive() && IsInputEnabled(); }));
    game->Wait(0.5f);
    Tap(Street().Phone());
    // The street is built from the Avenue's root, and the Avenue's super event is the cat.
    EXPECT_TRUE(game->WaitUntil([&] { return TopPopup() == PopupId::SuperEventCat; }));
}

TEST_F(GateTest, EachAdIsOneStepAndNoneCountsWhileTheHeroWalks) {
    const auto offered = [&] { return game->FindTouchable("WatchAd").has_value(); };
    EnterSuburb(AdsPriority, 0);
    ASSERT_TRUE(game->WaitUntil(offered, 5));
    // No ad is loaded yet, so the tap leads to the popup about the connection, and no ad is
    // requested.
    game->Tap("WatchAd");
    game->Wait(0.5f);
    EXPECT_EQ(TopPopup(), PopupId::LostInternet);
    EXPECT_EQ(ads.interstitials, 0);
    game->Wait(4); // for its close button
    game->Tap("Close");

    ads.loaded = true;
    ASSERT_TRUE(game->WaitUntil(offered, 5));
    game->Tap("WatchAd");
    ASSERT_EQ(ads.interstitials, 1);
    ads.OnClosed("zone", AdType::Interstitial);
    EXPECT_EQ(Data().unlockForAdsCounter, 1);
    game->Wait(0.6f);
    // Called directly, because the button is not on offer during the walk. The request must be
    // refused here as well, not just hidden from the child.
    game->Find<PopupOpenLocationForAds>()->StartAds();
    EXPECT_EQ(ads.interstitials, 1) << "the hero is still on his way";
    ads.OnClosed("zone", AdType::Interstitial);
    EXPECT_EQ(Data().unlockForAdsCounter, 1) << "an ad that was not asked for pays nothing";

    ASSERT_TRUE(game->WaitUntil(offered, 5));
    game->Tap("WatchAd");
    // This ad is shown but never reported closed. After the restart the count is still 1: showing
    // alone pays nothing, and the first ad had been saved.
    EXPECT_EQ(ads.interstitials, 2);
    Start(LocationId::Suburb);
    EXPECT_EQ(Data().unlockForAdsCounter, 1);
}

using LeavingTest = StreetGame;

// Leaving after 2 events, in the middle of a cycle, records no move, so the value stays 0. After 3
// events one cycle is done and 3 is recorded. After 9, three cycles make up the round: 9 is
// recorded and the super event goes back to start.
TEST_F(LeavingTest, GoingBackUsesUpAMoveAndAtTheEndOfARoundRestartsTheSuperEvent) {
    struct Case {
        int events;
        int lastTransition;
        SuperEventState state;
    };
    for (const Case& each : {Case{2, 0, SuperEventState::completed}, Case{3, 3, SuperEventState::completed},
                             Case{9, 9, SuperEventState::start}}) {
        StartPastTheSuperEvent();
        Data().completedGameEvents = each.events;
        // Integer division, three events to a cycle: 2 gives 0, 3 gives 1 and 9 gives 3.
        Data().completedGameCircles = each.events / 3;
        Enter();
        AwaitInput();
        game->Tap("Back");
        // Started again so that the values below are the stored ones.
        Start();
        EXPECT_EQ(Data().lastTransitionCompleteGameEvents, each.lastTransition);
        EXPECT_EQ(Data().superEventState, each.state);
    }

    // Unlike the first round, a later one opens with the fly-over.
    Enter();
    EXPECT_TRUE(game->WaitUntil([&] { return Scroll().Value() == 1; }, 11));
    AwaitInput();
    EXPECT_TRUE(Street().Phone().IsActive() && Street().Phone().InCamera());
}

} // namespace
} // namespace wisp
