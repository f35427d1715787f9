/*
 * Checks how the hero in the street answers taps, drags, scrolling and requests to cheer.
 * StartBeside puts him next to the first event of the list, which is then his current target, and
 * the tests look at his behaviour, his target and the event picked in the end. A tap on another
 * spot makes him walk there and start it on arrival, while dropping him on a spot starts it
 * directly. Positions are compared in world units, and he stands 4 of them from a spot.
 */
#include "city/street/StreetGame.h"
#include "engine/animation/Animator.h"

namespace wisp {
namespace {

using enum EventId;
using testing::Contains;

class HeroTest : public StreetGame {
protected:
    const std::string& Animation() { return Hero().GetAnimator().StateName(); }
};

TEST_F(HeroTest, WalksToATappedSpotAndStartsItOnArrival) {
    StartBeside({Loc1Tibbo, Loc1Sign});
    Tap(Spot(Loc1Sign));
    game->Wait(0.3f);
    EXPECT_EQ(Animation(), "walk");
    // The tap alone picks nothing. The event is set when he arrives, which takes less than a
    // second here.
    EXPECT_EQ(PickedEvent(), none);

    ASSERT_TRUE(game->WaitUntil([&] { return PickedEvent() == Loc1Sign; }, 1));
    EXPECT_NEAR(X(Hero()), X(Spot(Loc1Sign)) - 4, 0.01f);
    EXPECT_THAT(Funnel(), Contains("PlayLaunch_free"));
    EXPECT_TRUE(Reaches(LevelId::Gameplay));
}

TEST_F(HeroTest, ASecondTapDoesNotWaitForHim) {
    StartBeside({Loc1Tibbo, Loc1Sign});
    Tap(Spot(Loc1Sign));
    // The second tap on the same spot starts it at once instead of waiting for the walk. The
    // launch must still be reported a single time, although both the walk and the tap lead to it.
    Tap(Spot(Loc1Sign));
    EXPECT_EQ(PickedEvent(), Loc1Sign);
    ASSERT_TRUE(Reaches(LevelId::Gameplay));
    EXPECT_THAT(Funnel(), Contains("PlayLaunch_free").Times(1));
}

TEST_F(HeroTest, OnlyAFullScreenAdOnTheWayCancelsTheStart) {
    for (const AdType adType : {AdType::Interstitial, AdType::Banner}) {
        StartBeside({Loc1Tibbo, Loc1Sign});
        Tap(Spot(Loc1Sign));
        ads.OnShowed("zone", adType, "");
        // Longer than the walk takes, so a start that was not cancelled would have happened by
        // now.
        game->Wait(1.2f);
        EXPECT_EQ(PickedEvent(), adType == AdType::Banner ? Loc1Sign : none);
    }
}

TEST_F(HeroTest, SetsOffWalkingAsHeChoosesButAppearsBesideATargetWithoutAStep) {
    StartBeside({Loc1Tibbo, Loc1Sign});
    const Animator& animator = Hero().GetAnimator();
    Tap(Spot(Loc1Sign));
    // Stops at the first moment of the move. The direction must be set by then, or he would slide
    // a little before walking.
    ASSERT_TRUE(game->WaitUntil([&] { return Hero().CurrentBehavior() == Behavior::Move; }, 1));
    const bool right = X(Spot(Loc1Sign)) > X(Hero());
    EXPECT_EQ(animator.GetBool("wak_right"), right);
    EXPECT_EQ(animator.GetBool("walk_left"), !right);

    Hero().ForcedMoveInstant(Spot(Loc1Tibbo));
    EXPECT_EQ(Hero().CurrentBehavior(), Behavior::Hold);
    // Only the distance is checked, because he may be placed on either side. Both walking flags
    // are off, so no step is seen.
    EXPECT_NEAR(Distance(X(Hero()), X(Spot(Loc1Tibbo))), 4, 0.01f);
    EXPECT_FALSE(animator.GetBool("wak_right"));
    EXPECT_FALSE(animator.GetBool("walk_left"));
}

TEST_F(HeroTest, ATapOnAnotherSpotIsServedAfterTheWalkThatIsUnderWay) {
    StartBeside({Loc1Tibbo, Loc1Sign});
    Tap(Spot(Loc1Sign));
    game->Wait(0.2f);
    Tap(Spot(Loc1Tibbo));
    // The later tap does not turn him round. He finishes the walk to Loc1Sign, but that spot must
    // not start: the first event picked is Loc1Tibbo.
    EXPECT_EQ(Hero().CurrentTarget(), &Spot(Loc1Sign));
    ASSERT_TRUE(game->WaitUntil([&] { return PickedEvent() != none; }));
    EXPECT_EQ(PickedEvent(), Loc1Tibbo);
}

TEST_F(HeroTest, StartsTheSpotThatHeIsDroppedOn) {
    StartBeside({Loc1Tibbo, Loc1Sign});
    game->Down(PixelOf(Hero()));
    game->Slide(PixelOf(Spot(Loc1Sign)), 0.4f);
    EXPECT_EQ(Animation(), "dangle");
    game->Up();
    // Picked on release, with no walk in between, and reported as PlayGear_free instead of
    // PlayLaunch_free.
    EXPECT_EQ(PickedEvent(), Loc1Sign);
    EXPECT_THAT(Funnel(), Contains("PlayGear_free"));
}

TEST_F(HeroTest, CheersOnlyWhileHeStandsAndOnlyForWhatHeStandsBy) {
    enum class Asker { Current, Other, Nobody };
    struct Case { // NOLINT(clang-analyzer-optin.performance.Padding): a table, in the order it reads
        Behavior state;
        bool hasTarget;
        Asker asker;
        bool cheers;
    };
    // He has to be standing, in Idle, Hold or HoldWithLimit. If he has a target, only that target
    // may ask; without one, anybody may, even a null asker. Move and Drag refuse whoever asks: the
    // fourth row has the right asker and still gives false.
    const Case cases[] = {
        {Behavior::Idle, true, Asker::Current, true},          {Behavior::Idle, true, Asker::Other, false},
        {Behavior::HoldWithLimit, true, Asker::Nobody, false}, {Behavior::Move, true, Asker::Current, false},
        {Behavior::Idle, false, Asker::Other, true},           {Behavior::Hold, false, Asker::Nobody, true},
        {Behavior::HoldWithLimit, false, Asker::Other, true},  {Behavior::Drag, false, Asker::Nobody, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.state) << " " << c.hasTarget << " " << int(c.asker));
        StartBeside({Loc1Tibbo, Loc1Sign});
        // StartBeside always leaves him with a target, so the rows without one clear it by hand.
        if (!c.hasTarget)
            Hero().Targets().current = nullptr;
        Hero().ChangeBehavior(c.state);
        ILocationCharacterTarget* current = Hero().CurrentTarget();
        ILocationCharacterTarget* other = current == &Spot(Loc1Sign) ? &Spot(Loc1Tibbo) : &Spot(Loc1Sign);
        Hero().ChangeBehavior(Behavior::Happy, c.asker == Asker::Current ? current
                                               : c.asker == Asker::Other ? other
                                                                         : nullptr);
        EXPECT_EQ(Hero().CurrentBehavior() == Behavior::Happy, c.cheers);
    }
}

TEST_F(HeroTest, OnlyACarryBeyondATenthOfAUnitMakesHimForgetWhereHeWasGoing) {
    for (const float distance : {0.05f, 0.2f}) {
        SCOPED_TRACE(distance);
        StartBeside({Loc1Tibbo, Loc1Sign});
        const Camera& camera = game->Get<Camera>();
        const Vec3 start = Hero().GetTransform().Position();
        game->Down(PixelOf(Hero()));
        // The difference between two projected points turns the world distance into pixels, so the
        // drag is right wherever the camera stands.
        game->Slide(PixelOf(Hero()) + camera.WorldToScreen(start + Vec3(distance, 0, 0)) -
                        camera.WorldToScreen(start),
                    0.1f);
        // At 0.05 units he is merely held and keeps his target, so a clumsy tap costs nothing. At
        // 0.2 he is carried and has forgotten it. Released in the open, he starts nothing either
        // way.
        const bool carried = distance > 0.1f;
        EXPECT_EQ(Hero().CurrentBehavior(), carried ? Behavior::Drag : Behavior::HoldDrag);
        EXPECT_EQ(Hero().CurrentTarget(), carried ? nullptr : &Spot(Loc1Tibbo));
        game->Up();
        EXPECT_EQ(Hero().CurrentBehavior(), Behavior::Idle);
        EXPECT_EQ(PickedEvent(), none);
    }
}

TEST_F(HeroTest, PushesTheStreetAtTheEdgeAndFallsBackToThePavement) {
    StartBeside({Loc1Tibbo});
    const Vec3 standing = Hero().GetTransform().Position();
    const Camera& camera = game->Get<Camera>();
    game->Down(PixelOf(Hero()));
    // Halfway into the band, where the street moves at half of its top speed.
    game->Slide(camera.WorldToScreen({camera.View().max.x - 2.5f, 4}), 0.2f);
    const float before = X(Spot(Loc1Tibbo));
    game->Wait(1);
    // Half speed moves the street 10 units in this second, so its top speed is about 20 units a
    // second. The spot moves left because he is held at the right edge.
    EXPECT_NEAR(before - X(Spot(Loc1Tibbo)), 10, 0.3f);
    EXPECT_EQ(Hero().CurrentTarget(), nullptr);

    game->Up();
    game->Wait(1);
    EXPECT_EQ(Hero().CurrentBehavior(), Behavior::Idle);
    // He was let go at height 4, and both his height and his depth return to what they were before
    // he was picked up.
    EXPECT_FLOAT_EQ(Hero().GetTransform().Position().y, standing.y);
    EXPECT_FLOAT_EQ(Hero().GetTransform().Position().z, standing.z);
    EXPECT_EQ(sounds.played.count("s_heroLand"), 1u);
    EXPECT_EQ(PickedEvent(), none);
}

TEST_F(HeroTest, CatchesUpFromJustOutsideTheViewWithoutStartingAnything) {
    StartBeside({Loc1Odo, Loc1Bellby});
    // The jump leaves him far behind, out of view.
    Street().ScrollableArea().JumpTo(Spot(Loc1Bellby).GetTransform());
    game->Wait(0.1f);
    // He is put just beyond the left edge and walks in from there instead of crossing the whole
    // street. The tolerance of 0.8 allows for steps already taken.
    EXPECT_NEAR(X(Hero()), game->Get<Camera>().View().min.x - 3.5f, 0.8f);
    game->Wait(3);
    // The usual 4 units to the left of the spot, which the jump has brought to x 0. Nobody tapped,
    // so nothing starts.
    EXPECT_NEAR(X(Hero()), -4, 0.01f);
    EXPECT_EQ(PickedEvent(), none);
}

TEST_F(HeroTest, JumpsForJoyOnlyBesideWhatWasMended) {
    StartBeside({Loc1Tibbo, Loc1Sign});
    // Merely standing beside an event that is still to be done is no reason to jump.
    EXPECT_EQ(sounds.played.count("s_heroJump"), 0u);

    Locations().CompleteEvent(Loc1Tibbo);
    ComeBackFrom(Loc1Tibbo);
    AwaitInput();
    game->Wait(0.3f);
    EXPECT_EQ(Animation(), "happy");
    EXPECT_EQ(sounds.played.count("s_heroJump"), 1u);
    // After the one jump he turns to Loc1Sign, the event that is left in the cycle.
    EXPECT_TRUE(game->WaitUntil([&] { return Hero().CurrentTarget() == &Spot(Loc1Sign); }));
}

} // namespace
} // namespace wisp
