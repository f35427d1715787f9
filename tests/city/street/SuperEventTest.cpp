/*
 * Follows the super event from the phone call through the boards of posters to the kitten, and
 * checks that it copes with quitting, returning and other popups. Its progress lives in the
 * superEventState of the saved data, which automatic play uses as its goal. The tests then tell
 * from counted sounds, funnel events and visible objects which steps were really taken. Posters
 * are dragged by hand where the exact place matters.
 */
#include "city/street/StreetGame.h"
#include "city/super_events/PopupSuperEvent.h"
#include "city/super_events/cat/SuperCatZone.h"
#include "engine/graphics/Renderer.h"

namespace wisp {
namespace {

using enum EventId;
using testing::Contains;

class SuperEventTest : public StreetGame {
protected:
    // The object must exist in the street, active or not, since the result of the search is
    // dereferenced.
    bool Shows(std::string_view name) { return Street().GetObject().Find(name)->IsActive(); }
    bool PlayTo(SuperEventState state) {
        return PlayUntil([&] { return Data().superEventState == state; });
    }
    // Ends when a poster can be touched, which is after the phone and the popup have been dealt
    // with.
    void ReachFirstZone() {
        Start();
        Enter();
        ASSERT_TRUE(PlayUntil([&] { return game->FindTouchable("Poster").has_value(); }));
    }
    // Starts at the touch point of the poster but ends at the pixel of the place, which need not
    // be touchable itself. Works for the first zone only, as its name is part of the path.
    void Hang(const std::string& poster, const std::string& place) {
        game->Drag(game->FindTouchable(poster + "/Poster").value().point,
                   game->PixelOf(*Street().GetObject().Find("Zone1/" + place)), 0.1f);
    }
};

TEST_F(SuperEventTest, GoesFromThePhoneThroughThePostersToTheKitten) {
    Start();
    Enter();
    EXPECT_FALSE(Shows("spotLoc1SuperCat"));
    EXPECT_FALSE(Shows("notices"));

    ASSERT_TRUE(PlayTo(SuperEventState::completedPhase1));
    // Six and three make nine, the number of places that carry a poster at the end.
    EXPECT_EQ(sounds.played.count("s_goodTap"), 6u);
    EXPECT_EQ(sounds.played.count("goodAction2"), 3u);
    EXPECT_FALSE(Shows("Hero"));
    ASSERT_TRUE(PlayUntil([&] { return PickedEvent() == Loc1SuperCat; }));
    // Compares the whole funnel in order, so a step sent twice would fail here.
    EXPECT_THAT(Funnel(), testing::ElementsAre("Avenue", "PhoneClick", "Avenue_GameplayEvent_Super1_start",
                                               "Avenue_GameplayEvent_Super1_finish"));

    Locations().CompleteEvent(Loc1SuperCat);
    ComeBackFrom(Loc1SuperCat);
    AwaitInput();
    EXPECT_TRUE(Shows("spotLoc1SuperCat") && Shows("notices") && Shows("Hero"));
    EXPECT_TRUE(Street().Phone().IsActive());
}

TEST_F(SuperEventTest, APlaceTakesOnePosterAndTheNextFliesHome) {
    ReachFirstZone();
    // Measured before the drags, since afterwards there is nothing left to compare the return
    // with.
    const Vec2 home = game->FindTouchable("poster2/Poster")->point;
    Hang("poster1", "target2");
    // The place is already taken by poster1, so this one has to fly back and must not sound a
    // second good tap.
    Hang("poster2", "target2");
    game->Wait(0.7f);
    EXPECT_EQ(sounds.played.count("s_goodTap"), 1u);
    EXPECT_LT(Distance(game->FindTouchable("poster2/Poster").value().point, home), 1);

    // Together with the 0.7 s above this makes 4.2 s without a touch, still too early for the tip;
    // at 4.7 s it has been spoken.
    game->Wait(3.5f);
    EXPECT_EQ(sounds.played.count("superEvent_cat_notice_tip"), 0u);
    game->Wait(0.5f);
    EXPECT_EQ(sounds.played.count("superEvent_cat_notice_tip"), 1u);
}

TEST_F(SuperEventTest, QuittingAmongTheZonesStartsThemOverAndLaterGoesStraightToTheKitten) {
    ReachFirstZone();
    Hang("poster1", "target1");
    // Starting again while the zones are open stands for quitting. The step back is reported on
    // the way out, before the street is entered again.
    Start();
    EXPECT_THAT(Funnel(), Contains("Avenue_GameplayEvent_Super1_back"));
    Enter();
    // The popup comes at once and the phone stays silent, so the call is not repeated, only the
    // posters.
    EXPECT_EQ(TopPopup(), PopupId::SuperEventCat);
    EXPECT_FALSE(Street().Phone().IsActive());
    ASSERT_TRUE(PlayTo(SuperEventState::completedPhase1));

    // Without its slot, too, as after a kill between two saves.
    SetCycle({});
    Start();
    // Drops the sounds of the earlier run, so the counts below belong to this entry alone.
    sounds.played.clear();
    Enter();
    game->Wait(10.2f);
    EXPECT_EQ(sounds.played.count("s_Meow"), 4u);
    EXPECT_EQ(sounds.played.count("superEvent_cat_find_tip"), 1u);
    // Entering again past the posters must not report their end a second time.
    EXPECT_THAT(Funnel(), Contains("Avenue_GameplayEvent_Super1_finish").Times(1));
    game->Tap("SOS");
    EXPECT_TRUE(Reaches(LevelId::Gameplay));
}

TEST_F(SuperEventTest, ThePostersStayUpUntilTheKittenIsFound) {
    // Each place of each board, and whether a poster is up on it, as the child sees it.
    const auto placesWithAPoster = [&] {
        int up = 0;
        for (const SuperCatDragTarget* place : game->FindAll<SuperCatDragTarget>()) {
            const Object* sheet = place->GetObject().Find("Sheet");
            // Counts a sheet only if it is active, fully opaque and within 0.01 of its place, so
            // one that still flies or fades is left out.
            up += sheet && sheet->IsActive() && sheet->Require<Renderer>().Alpha() == 1 &&
                  Distance(Vec2(sheet->GetTransform().Position()), Vec2(place->GetTransform().Position())) <
                      0.01f;
        }
        return up;
    };
    Start();
    Enter();
    ASSERT_TRUE(PlayTo(SuperEventState::completedPhase1));
    EXPECT_EQ(placesWithAPoster(), 9);

    // Leaves and returns within one run, so the posters must be put up again from the saved state,
    // with none left to drag.
    game->Back();
    ASSERT_TRUE(Reaches(LevelId::MenuChoose));
    Enter();
    game->Wait(1);
    EXPECT_EQ(placesWithAPoster(), 9);
    EXPECT_FALSE(game->FindTouchable("Poster"));
    EXPECT_TRUE(Shows("Search"));
}

TEST_F(SuperEventTest, ItsPopupWaitsForOneThatIsOpen) {
    Start();
    Enter();
    // Sets the super event going first and opens the other popup right after it, so that its own
    // popup falls due while the screen is taken.
    Street().GameCycleActivation();
    game->Get<PopupManager>().ShowPopup(PopupId::LostInternet);
    game->Wait(2);
    EXPECT_EQ(TopPopup(), PopupId::LostInternet);
    game->Back();
    game->Wait(1);
    EXPECT_EQ(TopPopup(), PopupId::SuperEventCat);
    EXPECT_TRUE(PlayUntil([&] { return game->FindTouchable("Poster").has_value(); }));
}

TEST_F(SuperEventTest, EachPopupTellsItsStoryBeforeItOffersItsButton) {
    struct Case {
        PopupId popup;
        std::string voice;
        float untilButton;
    };
    Start();
    Enter();
    for (const Case& each : {Case{PopupId::SuperEventCat, "superEvent_cat_start", 5},
                             Case{PopupId::SuperEventFire, "locations_tip_eventSuperFire", 3.6f},
                             Case{PopupId::SuperEventStorm, "v_superEventStormFindCargo", 4.5f}}) {
        SCOPED_TRACE(each.voice);
        game->Get<PopupManager>().ShowPopup(each.popup);
        game->Find<AbstractPopupSuperEvent>()->CorrectCycle();
        // The button must be missing 0.1 s before its time and touchable 0.6 s after it. That
        // leaves some slack, but a button that came with the popup would be caught.
        game->Wait(each.untilButton - 0.1f);
        EXPECT_EQ(sounds.played.count(each.voice), 1u);
        EXPECT_FALSE(game->FindTouchable("Start"));
        game->Wait(0.7f);
        game->Tap("Start");
        game->Wait(1);
        EXPECT_EQ(TopPopup(), PopupId::None);
    }
}

} // namespace
} // namespace wisp
