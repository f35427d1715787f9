/*
 * Checks when a street hands over to the next, how the three-part cycles bar follows the saved
 * counts, and how watched ads unlock a location. Most tests write the player's data straight into
 * Data() or Prefs() and then trigger one step, such as a transition, a refresh or a return from an
 * event. The bar's values are kept in Prefs under one key per segment, which lets a test set what
 * was last shown and read what is shown now. Those stored values are checked even where the bar
 * itself is absent.
 */
#include "city/moves/LocationGuiCyclesPanel.h"
#include "city/moves/LocationTransitionController.h"
#include "city/street/StreetGame.h"
#include "framework/ui/widgets/ProgressBar.h"

#include <fmt/format.h>

namespace wisp {
namespace {

using MovesTest = StreetGame;

TEST_F(MovesTest, TheEarlyMoveDependsOnTheMonetisationAndTheRoundsEndDoesNot) {
    using enum LocationId;
    using enum MonetizationType;
    Start();
    Enter();
    // With three events done the answer hangs on the type: from the Avenue, Unknown leads to the
    // Suburb and AdsPriority to nowhere. From the Docks at 18 even AdsPriority moves on, to the
    // Avenue. At 12 the Avenue gives None under Unknown, so a higher count alone does not cause a
    // move.
    for (const auto& [type, from, events, to] : {std::tuple{AdsPriority, Avenue, 3, None},
                                                 {Unknown, Avenue, 3, Suburb},
                                                 {CustomPriority2, Suburb, 3, Docks},
                                                 {AdsPriorityInter, Suburb, 3, Docks},
                                                 {AdsPriorityReward, Suburb, 3, Docks},
                                                 {TeacherApproved, Suburb, 3, None},
                                                 {AdsPriority, Docks, 18, Avenue},
                                                 {Unknown, Avenue, 12, None}}) {
        terms.type = type;
        EXPECT_EQ(game->Get<LocationTransitionController>().TransitionLocation(from, events), to);
    }
}

TEST_F(MovesTest, TwoRequestsMoveOnceAfterThePopup) {
    // Gives the Suburb the Avenue's root, so the move loads a known scene under the Suburb's id.
    game.WriteResource("Locations/Suburb/LocationRoot.json",
                       R"({ "template": "Locations/Avenue/LocationRoot" })");
    StartPastTheSuperEvent();
    Data().completedGameEvents = 9;
    Enter();
    AwaitInput();
    // The second request comes a second after the first, while that move is under way. It must not
    // open a second popup, so the list below holds one id.
    for (int request = 0; request < 2; ++request) {
        game->Get<LocationTransitionController>().MakeTransition();
        game->Wait(1);
    }
    EXPECT_THAT(game->Get<PopupManager>().OpenedPopupIds(), testing::ElementsAre(PopupId::SuperEventFire));
    game->Wait(4);
    game->Tap("Start");
    game->Wait(4);
    EXPECT_EQ(game->Get<ISessionService>().SelectedLocation(), LocationId::Suburb);
    EXPECT_EQ(Data().superEventState, SuperEventState::start);
}

TEST_F(MovesTest, EachSegmentIsACycleOfTheRoundAndTheOneJustClosedStaysFull) {
    using enum EventState;
    struct Case {
        int cycles, events;
        std::vector<EventState> slots;
        std::array<float, 3> segments;
    };
    // Closed cycles fill whole segments and the current cycle fills the next by its completed
    // slots: 1 cycle and 1 slot of 3 give {1, 1/3, 0}. After 3 cycles the bar stays full while no
    // new slots exist. With 4 cycles a new round has begun, so one segment is full and 2 slots of
    // 3 give the second 2/3.
    const Case cases[] = {
        {0, 0, {}, {0, 0, 0}},
        {1, 4, {completed, active, active}, {1, 1.0f / 3, 0}},
        {2, 6, {}, {1, 1, 0}},
        {3, 9, {}, {1, 1, 1}},
        {4, 11, {completed, completed, active}, {1, 2.0f / 3, 0}},
    };
    StartPastTheSuperEvent();
    Enter();
    auto& panel = *game->Find<LocationGuiCyclesPanel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycles);
        // The cases do not only rise: {1, 1, 1} is followed by {1, 2/3, 0}, so what the last case
        // left must go first.
        panel.ForceResetProgressBar();
        Data().completedGameCircles = c.cycles;
        Data().completedGameEvents = c.events;
        // The slots share one event, because their number and states are what the segments are
        // worked out from here.
        SetCycle(std::vector<EventId>(c.slots.size(), EventId::Loc1Sign));
        for (size_t slot = 0; slot < c.slots.size(); ++slot)
            Data().currentState.activeEvents[slot].eventState = c.slots[slot];
        panel.Refresh(Data(), false);
        for (int segment = 0; segment < 3; ++segment)
            EXPECT_FLOAT_EQ(Prefs().GetFloat(fmt::format("CACHED_VALUE_AVENUE_{}", segment)),
                            c.segments[segment]);
    }
}

TEST_F(MovesTest, TheBarGrowsFromWhatItLastShowed) {
    StartPastTheSuperEvent();
    PlayCycle();
    // Says that the first segment was already shown full. On the return the first bar therefore
    // starts at 1, and the second has to grow from 0 to a third.
    Prefs().SetFloat("CACHED_VALUE_AVENUE_0", 1);
    const EventId won = NextCycle().front();
    Locations().CompleteEvent(won);
    ComeBackFrom(won);
    const auto bars = game->FindAll<LinearProgressBar>();
    ASSERT_EQ(bars.size(), 3);
    EXPECT_EQ(bars[0]->VisualValue(), 1);
    EXPECT_EQ(bars[1]->VisualValue(), 0);
    game->Wait(4);
    EXPECT_FLOAT_EQ(bars[1]->VisualValue(), 1.0f / 3);
    EXPECT_EQ(bars[2]->VisualValue(), 0);
}

TEST_F(MovesTest, EachAdCountsOnceAndAnEarlyCloseStillUnlocks) {
    Start();
    Enter();
    // A reference into the live location data, so each check below reads the current count.
    int& watched = Locations().GetLocationData(LocationId::Suburb)->unlockForAdsCounter;
    int unlocks = 0;
    game->Get<PopupManager>().ShowPopup(PopupId::SuburbOpenForAds, {},
                                        {Callback<>(this, [&] { ++unlocks; })});
    ads.loaded = true;
    for (int ad = 1; ad <= 3; ++ad) {
        game->Wait(2.5f);
        game->Tap("WatchAd");
        // The close is reported twice for one tap, yet the count must go 1, 2, 3 and not 2, 4, 6.
        ads.OnClosed("", AdType::Interstitial);
        ads.OnClosed("", AdType::Interstitial);
        EXPECT_EQ(watched, ad);
    }
    game->Tap("Close");
    game->Wait(3);
    EXPECT_EQ(unlocks, 1);
}

TEST_F(MovesTest, OnlyFreemiumShowsTheBarButEveryFlavourCountsAndReportsItFullOnce) {
    for (const BuildType flavour : EnumValues<BuildType>()) {
        SCOPED_TRACE(NameOf(flavour));
        terms.flavour = flavour;
        StartPastTheSuperEvent();
        // Resets the last segment for each flavour, so the 1 found below was written in this pass
        // and not left by the one before.
        Prefs().SetFloat("CACHED_VALUE_AVENUE_2", 0);
        Data().completedGameCircles = 3;
        Data().completedGameEvents = Data().lastTransitionCompleteGameEvents = 9;
        ComeBackFrom(EventId::Loc1Sign);
        game->Wait(4);
        EXPECT_EQ(game->FindAll<LinearProgressBar>().size(), flavour == BuildType::Freemium ? 3 : 0);
        EXPECT_EQ(Prefs().GetFloat("CACHED_VALUE_AVENUE_2"), 1);
    }
    // The funnel is read after the loop: the bar became full once per flavour, but the event may
    // be reported a single time over all those starts.
    EXPECT_THAT(Funnel(), testing::Contains("ProgressBarFull_Avenue").Times(1));
}

} // namespace
} // namespace wisp
