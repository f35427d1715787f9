/*
 * Checks how a location's progress is counted, saved, locked and rewarded, by driving
 * LocationService and RewardsController inside a started TestGame. Several tests call Start a
 * second time, so that the later expectations read what came back from storage instead of what was
 * left in memory. A new location generates its super event first, so tests about ordinary cycles
 * begin with StartPastTheSuperEvent. What a test stores or rebinds is put in place before the
 * Start that is to pick it up.
 */
#include "ProgressGame.h"
#include "city/holiday/HolydayController.h"
#include "engine/base/Files.h"
#include "engine/storage/FileWriter.h"
#include "framework/neighbours/IAnalyticsUserProperties.h"

#include <set>

namespace wisp {
namespace {

using enum EventId;
using enum LocationId;
using testing::ElementsAre;
using testing::Pair;
using LocationServiceTest = ProgressGame;

TEST_F(LocationServiceTest, EventsCountOnceAndTheLastClosesTheCycleAcrossRestarts) {
    StartPastTheSuperEvent();
    NextCycle();
    // Five completions are sent, yet the total read after the restart is 2. The second Loc1Tibbo
    // adds nothing, and neither do events that the current cycle does not hold, so a caller may
    // report an event without checking it first.
    for (const EventId event : {Loc1Tibbo, Loc1Tibbo, Loc1Bench, Loc2House, Loc1Odo})
        Locations().CompleteEvent(event);

    // The restart falls in the middle of a cycle. The slots already done have to survive along
    // with the count, or the single event sent below could not close the cycle.
    Start();
    EXPECT_EQ(Locations().TotalCompletedEventsCount(), 2);
    EXPECT_FALSE(Locations().IsPhoneActive(Avenue));
    std::vector<std::pair<LocationId, bool>> closed;
    Locations().OnCompleteCircle.Subscribe(
        this, [&closed](LocationId where, bool isSuper) { closed.emplace_back(where, isSuper); });
    Locations().CompleteEvent(Loc1SchoolBuilding);
    Locations().LocationComplete(Avenue); // there is no cycle left to close
    // One entry for two calls: completing the last event raised OnCompleteCircle, and the explicit
    // LocationComplete after it raised nothing more. The false marks an ordinary cycle, not a
    // super event.
    EXPECT_THAT(closed, ElementsAre(Pair(Avenue, false)));

    Start();
    // With the cycle closed the phone is active again. The 2 events from before the restart and
    // the 1 after it make 3, and the one finished cycle has earned Murko but not yet Hydrant.
    EXPECT_TRUE(Locations().IsPhoneActive(Avenue));
    EXPECT_EQ(Data().completedGameEvents, 3);
    EXPECT_EQ(Data().completedGameCircles, 1);
    EXPECT_TRUE(Locations().IsRewardActive(LocationRewardId::Murko));
    EXPECT_FALSE(Locations().IsRewardActive(LocationRewardId::Hydrant));
}

// No save is requested between the setters and the second Start, so each setter has to see to it
// itself. The two flags are independent: Docks comes back opened but not visited, and Suburb keeps
// its visit although it is not the selected location.
TEST_F(LocationServiceTest, OpeningAndVisitingAreSavedAtOnce) {
    Start(Docks);
    Locations().SetLocationOpen(Docks);
    Locations().SetLocationVisited(Suburb);
    Start(Docks);
    EXPECT_TRUE(Data().locationOpened && !Data().locationVisited);
    EXPECT_TRUE(Locations().GetLocationData(Suburb)->locationVisited);
}

TEST_F(LocationServiceTest, AnalyticsHearsTheCyclesOfAllLocations) {
    struct : IAnalyticsUserProperties {
        std::map<AnalyticsUserPropertyId, std::string> values;
        void SetPropertyValue(AnalyticsUserPropertyId id, const std::string& value) override {
            values[id] = value;
        }
    } properties;
    // Assigning rebind replaces the hook set by the fixture's constructor, so in this test the
    // game is not given the fixture's terms.
    game.rebind = [&](Container& container) {
        container.BindInstance(properties).As<IAnalyticsUserProperties>();
    };
    // The user property sums over locations: 4 cycles stored for Docks and 1 played at the Avenue
    // give "5". The file must be written before the start that reads it.
    StoreProgress(R"({ "Locations": [{ "LocationId": "Docks", "RealCompletedGameCycles": 4 }] })");
    StartPastTheSuperEvent();
    PlayCycle();
    game.Quit();
    EXPECT_EQ(properties.values[AnalyticsUserPropertyId::CycleNumber], "5");
}

TEST_F(LocationServiceTest, TheSuperEventCountsForNothingAndIsCompletedAfterItsCycle) {
    Start();
    std::vector<std::pair<SuperEventState, bool>> heard;
    // The state is read inside the callback, so each pair holds what a listener would see at that
    // moment. On completion it is still completedPhase1, which shows that the service notifies
    // first and moves on to completed afterwards.
    const auto note = [&](LocationId, bool isSuper) { heard.emplace_back(Data().superEventState, isSuper); };
    Locations().OnGenerateCircle.Subscribe(this, note);
    Locations().OnCompleteCircle.Subscribe(this, note);
    NextCycle();
    Locations().SetSuperEventState(Avenue, SuperEventState::completedPhase1);
    Locations().CompleteEvent(Loc1SuperCat);
    EXPECT_THAT(heard, ElementsAre(Pair(SuperEventState::generated, true),
                                   Pair(SuperEventState::completedPhase1, true)));

    Start();
    EXPECT_TRUE(Locations().IsSuperEventCompleted(Avenue));
    // Neither count can be negative, so a sum of 0 proves that both are 0.
    EXPECT_EQ(Locations().TotalCompletedEventsCount() + Data().completedGameCircles, 0);
    // One digit for each of the five decorations, turned to 1 when it is earned. Finishing the
    // super event's cycle leaves all five at 0.
    EXPECT_EQ(Prefs().GetString("AvenueSimpleRewards"), "00000");
}

TEST_F(LocationServiceTest, EnteringGivesAnUnfinishedSuperEventItsLostSlotBack) {
    Start();
    for (const auto state : {SuperEventState::generated, SuperEventState::completedPhase1}) {
        // Going back to start makes the next generated cycle the super event's again, also in the
        // second round, where the first has already completed it.
        Locations().SetSuperEventState(Avenue, SuperEventState::start);
        NextCycle();
        Locations().SetSuperEventState(Avenue, state);
        // Closing the cycle by hand while the state is still unfinished produces the broken save:
        // a super event under way with no slot to complete it through.
        Locations().LocationComplete(Avenue);

        Start();
        // Entering the location is what restores the slot. The state must stay as stored, or a
        // child who had finished phase 1 would have to play it again.
        Locations().SetLocationVisited(Avenue);
        EXPECT_EQ(Data().superEventState, state);
        Locations().CompleteEvent(Loc1SuperCat);
        EXPECT_TRUE(Locations().IsSuperEventCompleted(Avenue));
    }
    // Once the super event is completed, the same call must add nothing.
    Locations().SetLocationVisited(Avenue);
    EXPECT_TRUE(Cycle().empty());
}

TEST_F(LocationServiceTest, OnlyTheSuburbIsEverLockedAndThreeAdsOpenIt) {
    Start(Suburb);
    const auto isLocked = [this](LocationId at) {
        return Locations().GetLocationContentType(at) == ContentType::Ads;
    };
    using enum MonetizationType;
    const std::set locking{AdsPriority, CustomPriority2, AdsPriorityInter, AdsPriorityReward};
    // Going through all enum values makes a newly added type fail here until someone decides
    // whether it locks the Suburb. No ads have been watched yet, so the type alone decides. The
    // terms are changed on the running game, without a restart.
    for (const MonetizationType type : EnumValues<MonetizationType>()) {
        terms.type = type;
        EXPECT_EQ(isLocked(Suburb), locking.contains(type)) << NameOf(type);
        EXPECT_FALSE(isLocked(Avenue) || isLocked(Docks)) << NameOf(type);
    }

    // Under AdsPriority 2 ads are one too few and 3 are enough. With no ads watched, the Suburb is
    // still open if ads are switched off or everything is unlocked.
    const struct {
        int ads;
        bool adsEnabled, unlockAll, locked;
    } cases[] = {
        {2, true, false, true}, {3, true, false, false}, {0, false, false, false}, {0, true, true, false}};
    terms.type = AdsPriority;
    for (const auto& [ads, adsEnabled, unlockAll, locked] : cases) {
        Data().unlockForAdsCounter = ads;
        terms.adsEnabled = adsEnabled;
        terms.unlockAll = unlockAll;
        EXPECT_EQ(isLocked(Suburb), locked);
    }
}

TEST_F(LocationServiceTest, CyclesEarnTheDecorationsInOrderWhichASuperEventHides) {
    using enum LocationRewardId;
    StartPastTheSuperEvent();
    for (const LocationRewardId earned : {Murko, Hydrant, Flowers, Balloons, Billboard}) {
        // Checked before and after the cycle, so a decoration that came a cycle early would fail
        // too.
        EXPECT_FALSE(Rewards().SimpleRewardIsActive(earned));
        PlayCycle();
        EXPECT_EQ(Rewards().ShowAnimedSimpleReward(), earned);
        EXPECT_TRUE(Rewards().SimpleRewardIsActive(earned));
    }
    // On its way to the disk already, in case the app is killed now.
    game->Get<FileWriter>().Wait();
    // The digits are the five earned decorations. HasSubstr is used because the file holds more
    // than this value, and value_or turns a missing file into a failed expectation.
    EXPECT_THAT(ReadFile(game.Data("preferences.json")).value_or(""), testing::HasSubstr("11111"));

    // Clears the pending presentation, so that a reward wrongly given by the sixth cycle would
    // show. The list must end with Billboard and not run on into loc2reward1.
    Rewards().SetShowAnimedSimpleReward(LocationRewardId::none);
    PlayCycle();
    EXPECT_EQ(Rewards().ShowAnimedSimpleReward(), LocationRewardId::none);
    EXPECT_FALSE(Rewards().SimpleRewardIsActive(loc2reward1));

    // Murko was earned long ago, yet it reads as inactive once the super event is back at start.
    // What is earned and what is shown are therefore two questions.
    Locations().SetSuperEventState(Avenue, SuperEventState::start);
    EXPECT_FALSE(Rewards().SimpleRewardIsActive(Murko));
}

TEST_F(LocationServiceTest, AtNewYearNineOrnamentsComeBeforeTheDecorations) {
    game.rebind = [](Container& container) { container.Bind<HolydayController>(HolydayId::NewYear); };
    StartPastTheSuperEvent();
    Prefs().SetString("NewYear.PlayerRewards", "11111111"); // one short, so not to be trusted
    Start();

    // A set, so nine cycles must bring nine different ornaments. Had the eight stored digits been
    // believed, fewer would have been left to hang.
    std::set<NewYearRewardId> hung;
    Rewards().OnRewardAdd.Subscribe(this, [&hung](NewYearRewardId ornament) { hung.insert(ornament); });
    for (int i = 0; i < 9; ++i) {
        PlayCycle();
        Rewards().SpawnRewardToNewYearTree();
    }
    EXPECT_EQ(hung.size(), 9u);
    // No decoration may be earned while ornaments are still outstanding. The tenth cycle, played
    // after a restart, is the first to bring one, so the nine ornaments must have been stored.
    EXPECT_EQ(Prefs().GetString("AvenueSimpleRewards"), "00000");

    Start();
    PlayCycle();
    EXPECT_EQ(Rewards().ShowAnimedSimpleReward(), LocationRewardId::Murko);
}

} // namespace
} // namespace wisp
