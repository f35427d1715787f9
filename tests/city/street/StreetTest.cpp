/*
 * Plays a street the way a child would and checks what it shows and does, from broken spots,
 * camera and phone to ads, drift, side indicators and leaving. Most tests prepare the waiting
 * events through the fixture, act by taps or by moving the scroll, let game time pass, and then
 * read the scene, the noted sounds or the funnel events. Many waits come in pairs, one just short
 * of a delay and one just past it, so a changed delay in the game needs both adjusted. The
 * SideSosTest cases check the spreading arithmetic alone and start no game.
 */
#include "city/gui/LocationGuiSideSos.h"
#include "city/progress/PlayableLocations.h"
#include "city/progress/Settings.h"
#include "city/street/StreetGame.h"
#include "engine/graphics/Cameras.h"
#include "engine/graphics/Renderer.h"
#include "framework/ui/Face.h"

namespace wisp {
namespace {

using enum EventId;
using testing::Contains;
using testing::ElementsAre;

class StreetTest : public StreetGame {
protected:
    std::vector<LocationGuiSideSos*> Indicators() { return game->FindAll<LocationGuiSideSos>(); }
    // The spot must have a child of that name, since the result is dereferenced unchecked.
    Object& Part(EventId event, std::string_view name) { return *Spot(event).GetObject().Find(name); }
    // Each tap looks the button up again, so it must still be touchable after the first.
    void TapTwice(const Component& button) {
        Tap(button);
        Tap(button);
    }
};

TEST_F(StreetTest, EveryEventHasASpotThatCanBeReachedAndStarted) {
    StartPastTheSuperEvent();
    for (const EventId event : game->Get<GameSettings::Settings>().GetLocationSettings(location)->events) {
        // One event waits at a time, and each round comes back from the same place, so getting to
        // the spot is part of what is tested.
        SetCycle({event});
        ComeBackFrom(Loc1SuperCat);
        ASSERT_TRUE(PlayUntil([&] { return PickedEvent() == event; })) << NameOf(event);
        ASSERT_TRUE(Reaches(LevelId::Gameplay));
    }
}

TEST_F(StreetTest, ASpotLooksBrokenExactlyWhileItsEventWaits) {
    // Three signs must agree: a sad face, an opaque cracked wing and a whole wing that is switched
    // off. Alpha is compared exactly, so a fade has to be over.
    const auto expectBroken = [&](bool broken) {
        EXPECT_EQ(Part(Loc1Tibbo, "Subject").Require<Face>().IsSad(), broken);
        EXPECT_EQ(Part(Loc1Tibbo, "wingCracked").Require<Renderer>().Alpha(), broken ? 1 : 0);
        EXPECT_EQ(Part(Loc1Tibbo, "wing").IsActive(), !broken);
    };
    StartBeside({Loc1Tibbo, Loc1Sign});
    expectBroken(true);
    // Coming back without having completed the event must not mend the spot.
    ComeBackFrom(Loc1Tibbo);
    expectBroken(true);
    AwaitInput();

    // Completes the cycle while the street is open, so the change must show without entering
    // again.
    Locations().LocationComplete(location);
    game->Wait(0.2f);
    expectBroken(false);
    EXPECT_FALSE(game->FindTouchable("SOS"));
    EXPECT_TRUE(Street().Phone().IsActive());
}

TEST_F(StreetTest, TheCameraLingersOnTheSpotJustPlayedEvenAtTheStreetsEnd) {
    game.setup.options.width = 1600;
    game.setup.options.height = 720;
    StartPastTheSuperEvent();
    SetCycle({Loc1Odo});
    ComeBackFrom(Loc1Odo);
    const Camera& camera = game->Get<Camera>();
    // At 1.8 s the camera is still held on the spot, and by 2.8 s it is back at the origin with
    // input on.
    game->Wait(1.8f);
    EXPECT_EQ(camera.Zoom(), 2);
    EXPECT_EQ(camera.View().Center(), Vec2(Spot(Loc1Odo).Focus().Position()));
    EXPECT_FALSE(IsInputEnabled());
    game->Wait(1);
    EXPECT_EQ(camera.Zoom(), 1);
    EXPECT_EQ(camera.View().Center(), Vec2(0));
    EXPECT_TRUE(IsInputEnabled());
    // The content starts exactly at the left edge of the view, so the close-up has left no offset
    // in the scroll.
    EXPECT_NEAR(X(Scroll().ContentContainer()), camera.View().min.x, 0.01f);
}

TEST_F(StreetTest, TheFlyOverPlaysOnceInARun) {
    StartPastTheSuperEvent();
    Enter();
    EXPECT_EQ(Hero().CurrentBehavior(), Behavior::Hold);
    // A value of 1 is the far end of the street. Input stays off there because the view still has
    // to travel back to the phone.
    ASSERT_TRUE(game->WaitUntil([&] { return Scroll().Value() == 1; }, 11));
    EXPECT_FALSE(IsInputEnabled());
    AwaitInput();
    EXPECT_NEAR(X(Street().Phone()), 0, 0.01f);
    EXPECT_EQ(Hero().CurrentBehavior(), Behavior::Idle);

    // The second entry needs no waiting: right after Enter input is on and the phone is already
    // centred.
    Enter();
    EXPECT_TRUE(IsInputEnabled());
    EXPECT_NEAR(X(Street().Phone()), 0, 0.01f);
}

TEST_F(StreetTest, TheHeroAnswersTapsAfterAFlyOverThatWasCutShort) {
    StartPastTheSuperEvent();
    SetCycle({Loc1Odo});
    Enter();
    // The fly-over puts the hero on Hold, as the test above shows. He must be released even though
    // it ended early, or the tap below would start nothing.
    game->Wait(2.1f);
    EXPECT_EQ(Scroll().Value(), 0);
    Tap(Spot(Loc1Odo));
    EXPECT_TRUE(Reaches(LevelId::Gameplay));
}

TEST_F(StreetTest, ThePhoneRemindsUntilItIsAnswered) {
    Start();
    Enter();
    // The first reminder must fall into the second between this wait and the next, about 20 s
    // after entering.
    game->Wait(19.5f);
    EXPECT_EQ(sounds.played.count("locations_phone_tip"), 0u);
    game->Wait(1);
    EXPECT_EQ(sounds.played.count("locations_phone_tip"), 1u);
    EXPECT_TRUE(sounds.looping.contains("s_Phone"));
    EXPECT_EQ(sounds.played.count("locations_tip_bubbles"), 0u);

    Tap(Street().Phone());
    game->Wait(0.2f);
    EXPECT_FALSE(sounds.looping.contains("s_Phone"));
    // Longer than the 20 s that brought the first reminder, so a timer left running after the
    // answer would raise the count to 2.
    game->Wait(26);
    EXPECT_EQ(sounds.played.count("locations_phone_tip"), 1u);
    EXPECT_THAT(Funnel(), Contains("PhoneClick").Times(1));
}

TEST_F(StreetTest, RingingAgainRemindsSoonerAndSilenceEndsEveryReminder) {
    Start();
    Enter();
    game->Wait(2.5f);
    // The phone rings already, and this adds a second ring to the same count. The tip is therefore
    // out about 10.5 s after entering instead of about 20 s.
    Street().Phone().SetState(true);
    game->Wait(8);
    EXPECT_EQ(sounds.played.count("locations_phone_tip"), 1u) << "two rings a count";

    Street().Phone().SetState(false);
    EXPECT_FALSE(sounds.looping.contains("s_Phone"));
    // Long enough for a ring of either pace to remind again, so both must have ended.
    game->Wait(30);
    EXPECT_EQ(sounds.played.count("locations_phone_tip"), 1u);
}

TEST_F(StreetTest, ASpotBehindAnAdStartsOnlyWhenTheAdHasPaidAndThenStaysFree) {
    StartBeside({Loc1Tibbo});
    // Changes the data only; the refresh makes the open street show the badge.
    Locations().GetEventData(Loc1Tibbo)->SetAccessType(EventAccessType::reward);
    Street().RefreshEvents(0);
    EXPECT_TRUE(Part(Loc1Tibbo, "AdBadge").IsActive());

    // No ad is loaded yet, so the tap must end in the popup and not in the event.
    Tap(Spot(Loc1Tibbo));
    game->Wait(1.5f);
    EXPECT_EQ(TopPopup(), PopupId::LostInternet);
    game->Back();
    game->Wait(1);

    ads.loaded = true;
    Tap(Spot(Loc1Tibbo));
    game->Wait(1);
    EXPECT_EQ(ads.rewardTag, "Loc1Tibbo");
    EXPECT_EQ(PickedEvent(), none);
    ads.reward();
    EXPECT_EQ(ads.lastAccess, EventAccessType::reward);
    ASSERT_TRUE(Reaches(LevelId::Gameplay));

    // Without an ad a spot that still asked for one could not start, so playing it below proves
    // that it has become free.
    ads.loaded = false;
    ComeBackFrom(Loc1Tibbo);
    AwaitInput();
    EXPECT_FALSE(Part(Loc1Tibbo, "AdBadge").IsActive());
    ASSERT_TRUE(PlayUntil([&] { return PickedEvent() == Loc1Tibbo; }));
    EXPECT_EQ(ads.lastAccess, EventAccessType::free);
}

TEST_F(StreetTest, WithAdsDisabledNoSpotWaitsForOne) {
    terms.adsEnabled = false;
    StartBeside({Loc1Tibbo});
    // The data still asks for an ad and none is loaded. The spot must start all the same, and the
    // launch must be reported as free.
    Locations().GetEventData(Loc1Tibbo)->SetAccessType(EventAccessType::reward);
    Tap(Spot(Loc1Tibbo));
    EXPECT_TRUE(Reaches(LevelId::Gameplay));
    EXPECT_THAT(Funnel(), Contains("PlayLaunch_free"));
}

TEST_F(StreetTest, DriftsBackToTheHeroOnlyFromAnEmptyViewAndATouchStopsIt) {
    StartBeside({Loc1Tibbo});
    // A small shift keeps the bubble in view. The view is then not empty, so 10 s bring a spoken
    // tip but no drift.
    Scroll().SetValue(Scroll().Value() + 0.02f);
    game->Wait(10);
    EXPECT_FALSE(Street().ScrollableArea().IsScrollMovedToCharacter());
    EXPECT_EQ(sounds.played.count("locations_tip_bubbles"), 1u);

    // At the far end no bubble is in view. The drift has not begun at 6.8 s, which is why the
    // value is still exactly 1, and it is under way at 8.8 s.
    Scroll().SetValue(1);
    game->Wait(6.8f);
    EXPECT_EQ(Scroll().Value(), 1);
    game->Wait(2);
    game->Tap(Vec2(500, 100));
    const float stopped = Scroll().Value();
    EXPECT_LT(stopped, 1);
    // Shorter than the drift's delay, so the view must stand still where the touch left it. The
    // delay then runs out again, and the drift brings the spot back into view.
    game->Wait(6);
    EXPECT_EQ(Scroll().Value(), stopped);
    EXPECT_TRUE(game->WaitUntil([&] { return Spot(Loc1Tibbo).InCamera(); }, 15));
}

TEST_F(StreetTest, AnIndicatorLeadsToItsBubbleAndGoesWithIt) {
    StartBeside({Loc1Tibbo, Loc1Odo, Loc1Bench});
    game->Step();
    // Three events wait, but Loc1Tibbo is in the middle of the view and needs no indicator.
    ASSERT_EQ(Indicators().size(), 2u);
    Tap(*Indicators().back());
    EXPECT_FALSE(IsInputEnabled());
    AwaitInput();
    EXPECT_TRUE(Spot(Loc1Bench).InCamera());
    ASSERT_EQ(Indicators().size(), 2u);
    // The larger of the two x values is below 0, so both indicators are on the left, the side on
    // which the view has left their spots behind.
    EXPECT_LT(std::max(X(*Indicators()[0]), X(*Indicators()[1])), 0);

    Locations().LocationComplete(location);
    game->Step();
    // With the cycle complete the bubbles are gone, and the phone, which is out of view, takes the
    // one indicator left.
    ASSERT_EQ(Indicators().size(), 1u);
    EXPECT_EQ(Indicators()[0]->LocationEventSos(), &Street().Phone());
    Street().Phone().SetState(false);
    // Checked without a step in between, so the indicator must go within the call that silences
    // the phone.
    EXPECT_TRUE(Indicators().empty());
}

TEST_F(StreetTest, IndicatorsNeitherOverlapNorLeaveTheScreen) {
    // Two bubbles at one height and one a little above them, which the street carries off its left edge in
    // turn.
    StartPastTheSuperEvent(LocationId::Docks);
    SetCycle({Loc3Zeno, Loc3Nuna, Loc3StockPart2});
    Enter();
    AwaitInput();
    constexpr int Steps = 20;
    size_t mostOnOneSide = 0;
    // Both ends are included: 21 positions, 0.05 apart.
    for (int step = 0; step <= Steps; ++step) {
        Scroll().SetValue(static_cast<float>(step) / Steps);
        game->Wait(0.1f);
        // The sign of x tells the side, and only indicators on the same side can overlap, so each
        // side is measured by itself.
        for (const bool left : {true, false}) {
            std::vector<float> heights;
            for (const LocationGuiSideSos* indicator : Indicators())
                if ((X(*indicator) < 0) == left) {
                    heights.push_back(indicator->GetTransform().Position().y);
                    const Rect view = game->Get<Cameras>().Of(indicator->GetObject())->View();
                    // The offset is the least distance between two centres, so half of it is the
                    // room that each needs towards the edge of the screen.
                    EXPECT_GE(heights.back() - LocationGuiSideSosController::SideSosOffset / 2, view.min.y);
                    EXPECT_LE(heights.back() + LocationGuiSideSosController::SideSosOffset / 2, view.max.y);
                }
            std::ranges::sort(heights);
            // Crowded indicators stand exactly one offset apart, and the small allowance absorbs
            // float rounding.
            for (size_t i = 1; i < heights.size(); ++i)
                EXPECT_GT(heights[i] - heights[i - 1], LocationGuiSideSosController::SideSosOffset - 0.001f)
                    << "step " << step;
            mostOnOneSide = std::max(mostOnOneSide, heights.size());
        }
    }
    // Makes sure that the crowded case was met at all; without it the loops could pass on one
    // indicator a side.
    EXPECT_EQ(mostOnOneSide, 3u);
}

TEST(SideSosTest, SpreadsOnlyThoseThatWouldOverlap) {
    const auto spread = [](std::vector<float> heights) {
        return LocationGuiSideSosController::Spread(std::move(heights));
    };
    // The least distance is 2. The middle between 0 and 1 is 0.5, so they move to 1 below and 1
    // above it.
    EXPECT_THAT(spread({0, 1}), ElementsAre(-0.5f, 1.5f));
    EXPECT_THAT(spread({0, 5, 10}), ElementsAre(0, 5, 10));
    // Parting 0 and 1.5 alone would give -0.25 and 1.75, too close to 3. All three are therefore
    // spread as one crowd around 1.5.
    EXPECT_THAT(spread({0, 1.5f, 3}), ElementsAre(-0.5f, 1.5f, 3.5f));
    // Within a crowd the places are given out in the order of the list, not by height: 1 comes
    // first and gets -0.5, then 0 gets 1.5. The 9 has room and stays.
    EXPECT_THAT(spread({9, 1, 0}), ElementsAre(9, -0.5f, 1.5f));
}

TEST(SideSosTest, SpreadsEveryCrowdApartAndKeepsThemOnTheScreen) {
    struct Case {
        std::vector<float> heights;
        // Both limits hold for the centres, not for the edges of an indicator.
        float lowest;
        float highest;
        std::vector<float> spread;
    };
    constexpr float Far = 100;
    for (const Case& each : {
             // Separate crowds keep their own middles, here 0.5 and 6.5. The second case is
             // centred between its extremes, (0.7 + 2.8) / 2 = 1.75, not on its average of 1.4. In
             // the third, 5.75 would give 4.75 and 6.75, so the pair is moved down as a whole
             // until the upper one is at 6. In the last, a lone -7 is pulled in to -6.
             Case{{0, 1, 6, 7}, -Far, Far, {-0.5f, 1.5f, 5.5f, 7.5f}},
             Case{{0.7f, 0.7f, 2.8f}, -Far, Far, {-0.25f, 1.75f, 3.75f}},
             Case{{6, 5.5f}, -6, 6, {4, 6}},
             Case{{-7, 3}, -6, 6, {-6, 3}},
         }) {
        EXPECT_THAT(LocationGuiSideSosController::Spread(each.heights, each.lowest, each.highest),
                    testing::Pointwise(testing::FloatNear(0.0001f), each.spread))
            << testing::PrintToString(each.heights);
    }
}

TEST_F(StreetTest, LeavingAsksForAnInterstitialUnlessOneHasJustBeenShown) {
    struct Case {
        MonetizationType type;
        bool justShown;
        int interstitials;
    };
    // Under AdsPriority an ad shown at the end of the game replaces the one on leaving. Under
    // CustomPriority1 it does not, so the third case still expects 1.
    for (const Case& each :
         {Case{MonetizationType::AdsPriority, false, 1}, Case{MonetizationType::AdsPriority, true, 0},
          Case{MonetizationType::CustomPriority1, true, 1}}) {
        terms.type = each.type;
        ads.endGameAdsShowed = each.justShown;
        ads.interstitials = 0;
        Start();
        Enter();
        game->Back();
        EXPECT_TRUE(Reaches(LevelId::MenuChoose));
        EXPECT_EQ(ads.interstitials, each.interstitials);
    }
}

TEST_F(StreetTest, TheBackKeyIsDeadOnceASpotHasStarted) {
    StartBeside({Loc1Tibbo, Loc1Sign});
    // The hero stands beside the other spot, and the back key is pressed before the scene has
    // changed. Neither the second tap nor the key may undo the start.
    TapTwice(Spot(Loc1Sign));
    game->Back();
    EXPECT_TRUE(Reaches(LevelId::Gameplay));
    EXPECT_EQ(ads.interstitials, 0);
}

TEST_F(StreetTest, OnlyTheOpenEventsOfTheCycleLookBroken) {
    for (const LocationId street : PlayableLocations) {
        StartPastTheSuperEvent(street);
        const std::vector<EventId> cycle = NextCycle();
        // Completes one of the three events, which leaves exactly two to look broken.
        Locations().CompleteEvent(cycle[0]);
        ComeBackFrom(cycle[0]);
        // Looks at every spot of the street, so one outside the cycle that looked sad would fail
        // the test as well.
        std::vector<EventId> sad;
        for (const LocationEvent* spot : game->FindAll<LocationEvent>())
            if (spot->GetObject().GetInChildren<Face>()->IsSad())
                sad.push_back(spot->EventId());
        EXPECT_THAT(sad, testing::UnorderedElementsAre(cycle[1], cycle[2]));
    }
}

TEST_F(StreetTest, ResettingTheDriftStopsItAndStartsItsWaitAgain) {
    StartBeside({Loc1Tibbo});
    LocationScrollableArea& area = Street().ScrollableArea();
    Scroll().SetValue(1);
    game->Wait(8);
    ASSERT_TRUE(area.IsScrollMovedToCharacter());
    area.ResetAutoScroll();
    const float stopped = Scroll().Value();
    // Still at 6.8 s and moving by 7.2 s: the wait of about 7 s counts from the reset, not from
    // the last scroll.
    game->Wait(6.8f);
    EXPECT_EQ(Scroll().Value(), stopped);
    game->Wait(0.4f);
    EXPECT_TRUE(area.IsScrollMovedToCharacter());
}

TEST_F(StreetTest, AnAuthoredControlRaisesABlockerOverAButtonThatLeadsNowhere) {
    StartBeside({Loc1Tibbo});
    // The target .. of Raise is its parent, whose LocationBaseBlocker switches on its root, Cover.
    // Cover starts inactive, and its large collider then takes the touches meant for the buttons.
    game.Spawn(
        R"({ "layer": "Interface", "components": { "LocationBaseBlocker": { "root": "Cover" } }, "children": [
        { "name": "Change", "template": "GUI/RoundButton", "components": { "LocationChangeButton": {} } },
        { "name": "Raise", "template": "GUI/RoundButton", "position": [4, 0],
          "components": { "UniversalButton": { "action": [{ "target": "..", "method": "Block" }] } } },
        { "name": "Cover", "z": -5, "active": false, "components": { "BoxCollider": { "size": 100 } } } ] })");
    game->Step();
    // Cleared so that the click is the only sound left to compare.
    sounds.played.clear();
    game->Tap("Change");
    EXPECT_THAT(sounds.played, ElementsAre("ui_click"));
    EXPECT_FALSE(game->Get<LevelChanger>().IsLoadingStarted());
    game->Tap("Raise");
    EXPECT_FALSE(game->FindTouchable("Change"));
}

TEST_F(StreetTest, LeavingDropsWhoeverWaitedForACycle) {
    StartBeside({Loc1Tibbo});
    int generated = 0;
    // The subscriber is the test itself, not a part of the street. The count stays at 1 after the
    // second cycle because leaving drops outside listeners too.
    Locations().OnGenerateCircle.Subscribe(this, [&] { ++generated; });
    NextCycle();
    Street().BackToMenuChoose();
    ASSERT_TRUE(Reaches(LevelId::MenuChoose));
    NextCycle();
    EXPECT_EQ(generated, 1);
}

} // namespace
} // namespace wisp
