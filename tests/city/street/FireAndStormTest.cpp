/*
 * Plays the fire in the Suburb and the storm at the Docks as a child would, with drags, taps and
 * idle time, and checks what the street does and says. A test enters with a chosen super event
 * state, which decides between the popup, the zones and the ending. The sounds played are the main
 * evidence: they add up over the whole test, across visits, unless the test clears them. Many
 * expectations therefore depend on what was heard before and on the exact time waited.
 */
#include "city/street/StreetGame.h"
#include "city/super_events/fire/SuperFireZone.h"
#include "city/super_events/storm/SuperStormZone.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Collider.h"

namespace wisp {
namespace {

class SuperEventInTheStreet : public StreetGame {
protected:
    void EnterAt(LocationId street, SuperEventState state) {
        Start(street);
        // The state has to be set after Start has loaded the data and before Enter reads it.
        Locations().SetSuperEventState(street, state);
        Enter();
    }
    void ReachFirstZone(LocationId street) {
        EnterAt(street, SuperEventState::generated);
        // A failed ASSERT_TRUE leaves just this helper. The failure is reported, but the calling
        // test goes on.
        ASSERT_TRUE(game->WaitUntil([&] { return game->FindTouchable("Start").has_value(); }));
        game->Tap("Start");
        game->Wait(7);
        // Drops the sounds made so far under this key, so that tests count only good taps inside
        // the zones.
        sounds.played.erase("s_goodTap");
    }
    bool PlayTheZones() {
        return PlayUntil([&] { return Data().superEventState == SuperEventState::completedPhase1; });
    }
    size_t Heard(const std::string& key) const { return sounds.played.count(key); }
};

TEST_F(SuperEventInTheStreet, WaterOnAFireAddsUpAndRunsOnlyWhileItHits) {
    ReachFirstZone(LocationId::Suburb);
    const auto& fire = *game->Find<SuperFireDragTarget>();
    const auto& hose = *game->Find<SuperFireDragObject>();
    const Vec2 grip = PixelOf(hose);
    game->Down(grip);
    const Vec2 dry = grip + Vec2(0, 150);
    game->Move(dry);
    // Gives the hose time to follow the finger, because the aim below is measured from where it
    // now hangs.
    game->Wait(0.2f);
    sounds.played.clear();
    // The finger holds the hose by its grip, while the water leaves at the cast point. The finger
    // is therefore moved by the distance from the cast point to the fire, not onto the fire
    // itself.
    const Vec2 aim =
        dry + game->PixelOf(fire.GetObject()) - game->PixelOf(hose.GetObject(), hose.GetCastPoint());

    game->Move(aim);
    // Two hits of 1.4 seconds make 2.8, and the fire still burns; one second more makes 3.8, and
    // it is out. Without adding up, the last stretch would come to 2.4 and not be enough. If the 5
    // dry seconds counted, the fire would have been out before the second check.
    game->Wait(1.4f);
    game->Move(dry);
    game->Wait(5);
    game->Move(aim);
    game->Wait(1.4f);
    EXPECT_TRUE(fire.Collider().IsEnabled());
    // The sound starts anew with each hit, hence two for two hits.
    EXPECT_EQ(Heard("s_Firehose"), 2u);

    game->Wait(1);
    EXPECT_FALSE(fire.Collider().IsEnabled());
    EXPECT_EQ(Heard("s_goodTap"), 1u);
    EXPECT_EQ(Heard("superEvent_fire_goodAction0"), 1u);

    // The confetti is for a zone's last fire.
    const auto& confetti =
        game->GetWorld().SceneServices().Root().Find("Confetti")->Require<ParticleSystem>();
    EXPECT_EQ(confetti.ParticleCount(), 0u);
    ASSERT_TRUE(PlayUntil([&] { return confetti.ParticleCount() > 0; }));
    // One for each fire, so this zone has three, and the confetti waited for the third.
    EXPECT_EQ(Heard("s_goodTap"), 3u);
}

TEST_F(SuperEventInTheStreet, EachFireZoneHasItsLineAndTheFiresStayOut) {
    ReachFirstZone(LocationId::Suburb);
    ASSERT_TRUE(PlayTheZones());
    for (const std::string line : {"needHelp", "goodAction0", "goodAction1", "goodActionLast", "end"})
        EXPECT_EQ(Heard("superEvent_fire_" + line), 1u) << line;

    // Entering with phase 1 done shows no fires and goes straight to the closing line, now heard
    // for the second time.
    EnterAt(LocationId::Suburb, SuperEventState::completedPhase1);
    EXPECT_FALSE(game->Find<SuperFireDragTarget>());
    EXPECT_EQ(Heard("superEvent_fire_end"), 2u);
}

TEST_F(SuperEventInTheStreet, AfterAMoveFromAnotherStreetTheFiresPopupIsNotShownAgain) {
    EnterAt(LocationId::Suburb, SuperEventState::generated);
    // A second Enter without a Start, so the run goes on. The popup and its line belong to the
    // first entry alone.
    Enter();
    game->Wait(3);
    EXPECT_EQ(TopPopup(), PopupId::None);
    EXPECT_EQ(Heard("superEvent_fire_needHelp"), 1u);
}

TEST_F(SuperEventInTheStreet, TheCraneLiftsOneCargoAtATimeAndRemindsAnIdleChild) {
    ReachFirstZone(LocationId::Docks);
    const auto cargo = game->FindAll<SuperStormClickObject>();
    Tap(*cargo[0]);
    // Tapped while the first cargo is still being lifted, so it is ignored: one good tap, and
    // cargo[2] stays touchable for later.
    Tap(*cargo[2]);
    game->Wait(5);
    EXPECT_FALSE(cargo[0]->IsActiveAndEnabled());
    EXPECT_TRUE(game->FindTouchable(cargo[2]->GetObject()));
    EXPECT_EQ(Heard("s_goodTap"), 1u);
    EXPECT_EQ(Heard("v_t_superEventStormTapCargo"), 0u);

    // No reminder had come in the first 5 seconds. Within 18 there are two, so it repeats while
    // nothing is tapped.
    game->Wait(13);
    EXPECT_EQ(Heard("v_t_superEventStormTapCargo"), 2u);
}

TEST_F(SuperEventInTheStreet, TheStormBreaksHalfASecondAfterItsPopupAlsoWhenThatHadToWait) {
    for (const bool behindAnother : {false, true}) {
        SCOPED_TRACE(behindAnother);
        EnterAt(LocationId::Docks, SuperEventState::start);
        const Object& storm = *game->GetWorld().SceneServices().Root().Find("Storm");
        Street().GameCycleActivation();
        if (behindAnother) {
            game->Get<PopupManager>().ShowPopup(PopupId::LostInternet);
            // Longer than the half second, so a storm timed from the activation instead of from
            // its own popup would already have broken.
            game->Wait(3);
            EXPECT_EQ(TopPopup(), PopupId::LostInternet);
            EXPECT_FALSE(storm.IsActive());
            game->Back();
        }
        ASSERT_TRUE(game->WaitUntil([&] { return TopPopup() == PopupId::SuperEventStorm; }, 3));
        EXPECT_FALSE(storm.IsActive());
        // Just over the half second that the storm waits after its popup has appeared.
        game->Wait(0.6f);
        EXPECT_TRUE(storm.IsActive());
    }
}

TEST_F(SuperEventInTheStreet, TheCargoIsPraisedOnlyInTheVisitThatGatheredIt) {
    ReachFirstZone(LocationId::Docks);
    ASSERT_TRUE(PlayTheZones());
    // One good tap for each cargo, six over all the zones. The camera must also be back at its
    // normal zoom when they are finished.
    EXPECT_EQ(Heard("s_goodTap"), 6u);
    EXPECT_EQ(Heard("goodAction2"), 3u);
    EXPECT_EQ(game->Get<Camera>().Zoom(), 1);

    EnterAt(LocationId::Docks, SuperEventState::completedPhase1);
    EXPECT_FALSE(game->Find<SuperStormClickObject>());
    // The counts cover both visits. The praise stays at 1 because nothing was gathered in the
    // second, while the plea for help is spoken in each.
    EXPECT_EQ(Heard("v_superEventStormCollectedAllCargo"), 1u);
    EXPECT_EQ(Heard("v_superEventStormIvelleNeedHelp"), 2u);
}

} // namespace
} // namespace wisp
