/*
 * Plays single tools of the repair with simulated fingers and checks what the child would see and
 * hear. A test usually opens a repair with a few hand-written breakings, carries a tool onto a
 * step, lets some time pass and then looks at the steps left, the colours of parts, the recorded
 * sounds and the tool's place in the panel. Time moves only as the test steps or waits, so the
 * waits are part of what is checked: they are chosen to fall just before or after a change. Some
 * tests open the game's own events instead.
 */
#include "RepairGame.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/graphics/Screen.h"
#include "engine/pictures/Picture.h"
#include "engine/pictures/PictureLibrary.h"
#include "repair/FittedPicture.h"
#include "repair/guide/StandartGameplayVoicesController.h"
#include "repair/scene/GameplayCharacterController.h"

namespace wisp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using Tools = RepairGame;

TEST_F(Tools, HoveringAppliesAToolAndTheLateReleaseMeansNothing) {
    // The second breaking needs the Screwdriver too. It keeps the repair from being won, and the
    // tool in the panel, once the first is mended.
    Open({LooseWing, R"({ "steps": [ { "use": "cap", "tool": "Screwdriver" } ] })"});
    Carry("Screwdriver", "bind wingScrewLoose");
    EXPECT_EQ(sound.toolSound, "s_Screwdriver");
    EXPECT_TRUE(Tool("Screwdriver").IsInHand());
    // The finger is still down here. The hover alone takes the tool out of the hand and sets it to
    // work, but the step counts as open until that work is done, so two are still left.
    game->Wait(1);
    EXPECT_FALSE(Tool("Screwdriver").IsInHand());
    EXPECT_EQ(StepsLeft(), 2);
    EXPECT_EQ(Tool("Screwdriver").GetObject().Require<Animator>().StateName(), "work");
    EXPECT_TRUE(Tool("Screwdriver").GetObject().GetInChildren<ParticleSystem>()->IsEmitting());

    game->Wait(3);
    // Released long after the tool has left the hand. It must neither count as a wrong drop nor
    // start anything, so heard holds the one tap for the finished step.
    game->Up();
    game->Wait(1);
    EXPECT_EQ(StepsLeft(), 1);
    EXPECT_THAT(sound.heard, ElementsAre("s_goodTap"));
    ExpectAtRest("Screwdriver");
}

TEST_F(Tools, AFingerOnTheDamageHitsItAndCleaningAddsUpOverDrags) {
    Open({MuddyHead, LooseWing});
    const Vec3 rest = Controller().WorldRoot().Position();
    game->Down(PointOf("Sponge"));
    // The pixel is worked out again on each pass, because the scene leans while a tool is carried
    // and the mud moves on the screen with it.
    for (int frame = 0; frame < 90; ++frame)
        game->Move(game->PixelOf(Part("clean headMud")));
    game->Up();
    game->Wait(0.7f);
    EXPECT_NEAR(ColorOf("headMud").a, 0.5f, 0.05f);
    // Half-done cleaning is neither praised nor scolded.
    EXPECT_THAT(sound.heard, IsEmpty());

    // It goes home by itself from a finger that holds on, and the next tool takes its slot.
    const Vec2 firstSlot = PointOf("Sponge");
    // The mud starts this drag at about half its alpha, so reaching 0 shows that the first drag's
    // work was kept.
    Carry("Sponge", "clean headMud");
    game->Wait(2.5f);
    game->Up();
    game->Wait(0.1f);
    EXPECT_EQ(ColorOf("headMud").a, 0);
    // No step needs the Sponge any more, so it leaves the panel and the Screwdriver moves up into
    // its slot.
    EXPECT_FALSE(CanTouch("Sponge"));
    ExpectAtRest("Screwdriver");
    EXPECT_EQ(PointOf("Screwdriver"), firstSlot);
    EXPECT_EQ(Controller().WorldRoot().Position(), rest);
}

// Drives MoveRootTo directly, without a tool, so that the distance covered in one frame can be
// measured.
TEST_F(Tools, TheWorldLeansAwayFromAToolAStepAFrameAndComesBackTwiceAsFast) {
    Open({LooseWing});
    Transform& root = Controller().WorldRoot();
    const Vec3 rest = root.Position();
    constexpr float Step = 0.2f;
    const auto stepFrom = [&](Vec3 from) {
        game->Step();
        return glm::length(root.Position() - from);
    };

    // At x = -6.9, the left edge, and y = 0 the lean is zero, which gives a known start for the
    // next move.
    Controller().MoveRootTo(Vec2(-6.9f, 0));
    game->Wait(2);
    EXPECT_NEAR(glm::length(root.Position() - Vec3(0, 0, rest.z)), 0, 1e-4);

    // The scene leans by its authored coefficients, (-1.8, -0.25), against a tool's way from the left edge.
    const Vec3 leaning{(1.5f + 6.9f) * -1.8f / 15.36f, 3 * -0.25f / 7.68f, rest.z};
    Controller().MoveRootTo(Vec2(1.5f, 3));
    // The way must be longer than two steps. On a shorter one the first frame could arrive at once
    // and the measured step would say nothing about speed. Here it is about 0.99 against 0.4.
    ASSERT_GT(glm::length(leaning - root.Position()), 2 * Step);
    EXPECT_NEAR(stepFrom(root.Position()), Step, 1e-4);
    game->Wait(2);
    EXPECT_NEAR(glm::length(root.Position() - leaning), 0, 1e-4);

    // Without an argument the root goes back to rest, at 0.4 a frame instead of 0.2, and has to
    // land on the very same position.
    Controller().MoveRootTo();
    ASSERT_GT(glm::length(rest - root.Position()), 2 * Step);
    EXPECT_NEAR(stepFrom(root.Position()), 2 * Step, 1e-4);
    game->Wait(2);
    EXPECT_EQ(root.Position(), rest);
}

TEST_F(Tools, WrongDropsASecondFingerAndAPauseLeaveEverythingAsItWas) {
    Open({LooseWing, BentWheel, MuddyHead});
    const auto expectAllAtRest = [&] {
        // Gives a dropped tool the time to fly home before its place is compared.
        game->Wait(0.7f);
        for (const char* tool : {"Screwdriver", "Wrench", "Sponge"})
            ExpectAtRest(tool);
        EXPECT_EQ(StepsLeft(), 3);
    };

    // Two kinds of wrong drop: beside every target, and on a step that wants another tool. Each is
    // answered by one line.
    game->Drag(PointOf("Wrench"), Nowhere, 0.3f);
    expectAllAtRest();
    Carry("Wrench", "clean headMud");
    game->Up();
    expectAllAtRest();
    EXPECT_THAT(sound.heard, ElementsAre(StartsWith("badAction"), StartsWith("badAction")));
    // The two lines must differ, so the same scolding is not heard twice running.
    EXPECT_NE(sound.heard.front(), sound.heard.back());

    const Vec2 sponge = PointOf("Sponge");
    game->Down(PointOf("Wrench"));
    game->Slide(Nowhere, 0.2f);
    // The second finger presses the Sponge while the first still holds the Wrench. Even when it is
    // slid onto the mud and held there for a second, nothing may be cleaned.
    game->Down(sponge, 1);
    game->Slide(game->PixelOf(Part("clean headMud")), 0.3f, 1);
    game->Up();
    game->Wait(1);
    game->Up(1);
    EXPECT_EQ(ColorOf("headMud").a, 1);
    expectAllAtRest();

    Carry("Sponge", "clean headMud");
    // The pause takes the tool from the hand although the finger stays down. The checks run before
    // Up, so it is not the release that brings the Sponge home.
    game->SetPaused(true);
    game->Wait(5);
    game->SetPaused(false);
    expectAllAtRest();
    game->Up();

    // Plays the repair to its end, to show that none of the above has left it stuck.
    GamePlayer(*game).Play(1);
}

// Presses, slides, pauses and releases at random with two fingers, then has the player finish what
// is left. The check is that the event can still be completed, whatever state the scribbling ends
// in.
TEST_F(Tools, AToddlersScribblingNeverLeadsToADeadEnd) {
    for (const EventId event : {EventId::Loc1Tibbo, EventId::Loc1Bench, EventId::Loc1SuperCat}) {
        SCOPED_TRACE(NameOf(event));
        Open(event);
        // Seeded with the event, so each event gets its own series of moves and a failure can be
        // played again.
        Random whim(static_cast<uint64_t>(event));
        const auto anywhere = [&] {
            return Vec2{whim.Range(0.2f, 1.0f), whim.Value()} * game->Get<Screen>().Size();
        };
        for (int scribble = 0; scribble < 300 && !Controller().IsWon(); ++scribble) {
            auto things = game->Touchables();
            // Back would leave the repair, and the rest of the scribbling would have no controller
            // to ask.
            std::erase_if(things, [](const auto& thing) { return thing.item->Name() == "Back"; });
            game->Down(things.empty() ? anywhere() : whim.Pick(things).point);
            game->Down(anywhere(), 1);
            game->Slide(anywhere(), whim.Range(0.0f, 0.4f));
            // The pause is lifted at once, so what is tried here is the interruption itself, in
            // the middle of a drag.
            game->SetPaused(whim.Range(0, 8) == 0);
            game->SetPaused(false);
            game->Wait(whim.Range(0, 3) == 0 ? whim.Range(0.0f, 4.0f) : 0);
            game->Up();
            game->Up(1);
        }
        GamePlayer(*game).Play(1);
        EXPECT_EQ(Locations().GetEventData(event)->eventState, EventState::completed);
    }
}

TEST_F(Tools, AToolTakenJustBeforeTheOthersCloseUpStaysInTheHand) {
    Open({R"({ "steps": [ { "place": "cap" } ] })", LooseWing});
    // A part to be placed lies in the panel as a tool of the same name, so "cap" can be carried
    // like any other.
    Carry("cap", "place cap");
    game->Up();
    // The cap is on its way and its slot about to close. The Screwdriver is taken first, and the
    // slots that move up must not pull it along.
    game->Down(PointOf("Screwdriver"));
    game->Move(Nowhere);
    for (int frame = 0; frame < 90; ++frame) {
        game->Step();
        // Checked after every frame, since a short jump towards the panel would be gone by the end
        // of the loop.
        ASSERT_LT(Distance(game->PixelOf(Tool("Screwdriver").GetObject()), Nowhere), 1);
    }
    game->Up();
    game->Wait(0.7f);
    ExpectAtRest("Screwdriver");
}

TEST_F(Tools, ABrokenPartKeepsThePanelBlockedUntilItIsInTheBasket) {
    Open({BentWheel, MuddyHead});
    Carry("Wrench", "extract wheelFrontBent");
    game->Up();
    // The basket appears after the Wrench has done its work, and from then on the other tools
    // cannot be touched.
    ASSERT_TRUE(game->WaitUntil([&] { return CanTouch("Basket"); }));
    EXPECT_FALSE(CanTouch("Sponge"));

    // Dropped beside the basket, which is tapped while it flies back, and again while it flies in.
    const Vec2 basket = PointOf("Basket");
    game->Drag(PointOf("BrokenDetail"), {60, 300}, 0.2f);
    EXPECT_THAT(sound.heard, Contains(StartsWith("badAction")));
    // The old part is out but not yet thrown away, so its step is still open.
    EXPECT_EQ(StepsLeft(), 2);
    // The first tap sends the part into the basket from wherever it is flying. The second finds it
    // already on its way and must not throw it away again, hence the single s_Garbage.
    game->Tap(basket);
    game->Tap(basket);
    game->Wait(2);
    EXPECT_THAT(sound.heard, Contains("s_Garbage").Times(1));
    EXPECT_EQ(StepsLeft(), 1);
    EXPECT_FALSE(CanTouch("BrokenDetail"));
    ExpectAtRest("Sponge");
}

TEST_F(Tools, AnIdleChildIsShownAGhostAndToldOnlyWhatIsNew) {
    // Checks that the ghost comes after eight seconds but within nine, then hands over what was
    // heard and empties the list for the next round.
    const auto idle = [&] {
        EXPECT_FALSE(
            game->WaitUntil([&] { return Controller().WorldRoot().GetObject().Find("PicturePhantom"); }, 8));
        EXPECT_TRUE(
            game->WaitUntil([&] { return Controller().WorldRoot().GetObject().Find("PicturePhantom"); }, 1));
        return std::exchange(sound.heard, {});
    };
    Open({LooseWing});
    // The ghost comes without words here; the tips below are spoken once the Avenue's super event
    // is completed.
    EXPECT_THAT(idle(), IsEmpty());
    Open({LooseWing});
    Locations().SetSuperEventState(LocationId::Avenue, SuperEventState::completed);
    EXPECT_THAT(idle(), ElementsAre("gameplay_tip_takeTool"));
    Open({R"({ "steps": [ { "place": "cap" } ] })"});
    // Placing a part has a tip of its own. It is spoken now, and the one about taking a tool is
    // not repeated.
    EXPECT_THAT(idle(), ElementsAre("gameplay_tip_attachPart"));
}

TEST_F(Tools, TheKittensStoryIsToldInOrderAndEveryThirdMoveIsPraised) {
    Open(EventId::Loc1SuperCat);
    GamePlayer(*game).Play(1);
    std::vector<std::string> story, answers;
    for (const std::string& key : sound.heard) {
        if (key.starts_with("superEvent"))
            story.push_back(key);
        else if (key.starts_with("goodAction") || key == "s_goodTap")
            answers.push_back(key);
    }
    EXPECT_THAT(story, ElementsAre("superEvent_cat_gameplay_stage0", "superEvent_cat_gameplay_stage1",
                                   "superEvent_cat_gameplay_stage2"));
    // At least six answers, so that the pattern below is seen through two rounds. Counting from 0,
    // the praises stand at 2 and 5 and plain taps at the others.
    ASSERT_GE(answers.size(), 6);
    for (size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answers[i] != "s_goodTap", i % 3 == 2) << i;
    EXPECT_THAT(sound.heard, Not(Contains(StartsWith("badAction"))));
}

TEST_F(Tools, EverySixthGoodMoveTheCharacterLeansInButNeverAtTheFire) {
    for (const EventId event : {EventId::Loc1Tibbo, EventId::Loc2SuperFire}) {
        SCOPED_TRACE(NameOf(event));
        Open(event);
        auto& voices = game->Get<StandartGameplayVoicesController>();
        const Transform& character =
            game->Get<GameplayCharacterController>().GetObject().Children().front()->GetTransform();
        for (int move = 1; move <= 6; ++move) {
            // Praise is asked for directly, so six moves need no six repairs.
            voices.SayGoodAction();
            game->Wait(0.6f);
            // Only the sixth move brings the character in, to x = 5.5, and it is back at 0 after
            // two more seconds. At the fire the sixth move changes nothing.
            const bool leansIn = move == 6 && event != EventId::Loc2SuperFire;
            EXPECT_NEAR(character.LocalPosition().x, leansIn ? 5.5f : 0, 1e-3) << move;
        }
        game->Wait(2);
        EXPECT_NEAR(character.LocalPosition().x, 0, 1e-3);
    }
}

TEST_F(Tools, TheFireAndTheStormHaveTheirOwnLines) {
    Open(EventId::Loc2SuperFire);
    game->Wait(1);
    // An exact list: in this time the event's own opening line is heard and nothing else. Taking
    // the list out also clears it for the storm.
    EXPECT_THAT(std::exchange(sound.heard, {}), ElementsAre("superEvent_fire_orrin"));

    Open(EventId::Loc3SuperGoods);
    game->Wait(1);
    EXPECT_THAT(sound.heard, ElementsAre("v_superEventStormIvelleRepairBegin"));
    GamePlayer(*game).Play(1);
    EXPECT_THAT(sound.heard, Contains("v_superEventStormFinish").Times(1));
}

TEST_F(Tools, TheWateringCanIsHeardOnlyOnceItHasTipped) {
    Open({R"({ "steps": [ { "create": "wing", "tool": "WateringCan" } ] })"});
    Carry("WateringCan", "create wing");
    // Noted while the can hangs over the target, since its place is lost with the move away.
    const Vec2 overTarget = game->PixelOf(Tool("WateringCan").GetObject());
    game->Move(Nowhere);
    game->Wait(1);
    EXPECT_EQ(sound.toolSound, "");

    // Back over the target, the can has to tip again from the start: still silent after 0.4
    // seconds, heard by 0.7.
    game->Move(overTarget);
    game->Wait(0.4f);
    EXPECT_EQ(sound.toolSound, "");
    game->Wait(0.3f);
    EXPECT_EQ(sound.toolSound, "s_WateringCan");
}

TEST_F(Tools, WhereTwoTargetsOverlapTheSpongeCleansTheOneThatItIsOn) {
    // Both ways round, so that neither the order of the breakings nor that of the parts can decide
    // which is cleaned.
    for (const auto& [aimedAt, other] : {std::pair{"wing", "wingScrew"}, {"wingScrew", "wing"}}) {
        Open({R"({ "steps": [ { "clean": ["wing"], "tool": "Sponge" } ] })",
              R"({ "steps": [ { "clean": ["wingScrew"], "tool": "Sponge" } ] })"});
        Carry("Sponge", std::string("clean ") + aimedAt);
        game->Wait(0.3f);
        // Both steps must be within the Sponge's reach, or the test would pass without any
        // overlap.
        ASSERT_EQ(Tool("Sponge").FindActions().size(), 2u);
        const auto alpha = [&](const char* part) { return Part(part).Require<SpriteRenderer>().Alpha(); };
        const float before = alpha(other);
        game->Wait(1);
        EXPECT_LT(alpha(aimedAt), 0.7f);
        // Compared exactly: the other part may not lose even a little.
        EXPECT_EQ(alpha(other), before);
    }
}

TEST_F(Tools, AStepMaySetItsOwnRustAndItsOwnTime) {
    Open({R"({ "steps": [ { "rust": ["key"], "tool": "WD40", "color": "#ff0000", "seconds": 6 } ] })"});
    // The step's colour replaces the usual rust and is on the part before any tool touches it.
    EXPECT_EQ(ColorOf("key"), (Color{1, 0, 0, 1}));
    Carry("WD40", "rust key");
    game->Wait(3);
    // Green climbs from 0 to 1 as the rust goes, so after 3 of the 6 seconds it is near 0.5.
    EXPECT_NEAR(ColorOf("key").g, 0.5f, 0.1f);
}

// A new part that is long and thin reaches across the round face of its slot, where a square one keeps to
// the usual size, and neither spills over the face's rim.
TEST_F(Tools, ANewPartInItsSlotFillsTheRoundFaceWhateverItsShape) {
    // Written out in full because Write has a fixed subject, and the long slat belongs to another
    // one. The event opened is still Loc1Tibbo.
    game.WriteResource("Gameplay/Events/Avenue/Loc1Tibbo.json", R"({ "template": "Gameplay/Event",
        "components": { "EventPlan": { "subject": "Subjects/Loc1Bench", "backdrop": "Backdrops/AvenuePark",
        "broken": [2, 2], "breakings": [
          { "variants": [ { "hide": ["slat"], "steps": [ { "place": "slat" } ] } ] },
          { "variants": [ { "hide": ["legRight"], "steps": [ { "place": "legRight" } ] } ] } ] } } })");
    Open(EventId::Loc1Tibbo);
    PictureLibrary& pictures = game->Get<PictureLibrary>();
    // The picture's own size times the scale it is fitted with, divided by the tool's scale, so
    // the result is in the units of the slot.
    const auto shownSize = [&](const char* part) {
        const auto entry = pictures.Get(std::string("Subjects/Loc1Bench/") + part);
        const Vec2 size = entry.picture->Bounds(*entry.part).value().Size();
        const Object& tool = Tool(part).GetObject();
        return size * tool.GetInChildren<FittedPicture>()->GetTransform().Scale().x /
               tool.GetTransform().Scale().x;
    };

    const Vec2 plank = shownSize("slat"), leg = shownSize("legRight");
    // Makes sure that the slat really is the long and thin case.
    ASSERT_GT(plank.x, 3 * plank.y);
    EXPECT_GT(plank.x, 2.9f);
    EXPECT_GT(plank.y, 0.8f);
    // The diagonal is the limit on a round face. With a height of at least 0.8, a diagonal of 3.1
    // leaves at most about 2.995 for the width, so 2.9 is nearly all there is.
    EXPECT_LE(glm::length(plank), 3.1f + 1e-3f);
    EXPECT_NEAR(std::max(leg.x, leg.y), 2.6f, 1e-3f);
    // A square of 2.6 has a diagonal of about 3.68, just within this limit.
    EXPECT_LE(glm::length(leg), 3.7f);
}

} // namespace

} // namespace wisp
