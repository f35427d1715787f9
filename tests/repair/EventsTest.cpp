/*
 * Tests repair events both as they are shipped and as small ones written for a single rule. The
 * EveryEvent cases run over the event files in the resource folders: one wins each event in its
 * variants, the other works out from the phases when outlines come into sight. The EventFiles
 * cases use RepairGame to write or open an event, and look at error messages, the state of single
 * parts, the scale and the tools.
 */
#include "RepairGame.h"
#include "city/progress/RewardsController.h"
#include "engine/base/ContentError.h"
#include "engine/base/Resources.h"
#include "engine/graphics/Screen.h"
#include "framework/scenes/LevelChanger.h"
#include "platform/desktop/Desktop.h"
#include "repair/FittedPicture.h"
#include "repair/actions/AbstractAction.h"
#include "repair/breakings/Breaking.h"
#include "repair/tools/Instrument.h"
#include <set>

namespace wisp {
namespace {

/// The visible parts that are not as they were drawn.
std::map<std::string, std::string> FlawsOf(const Object& subject) {
    std::map<std::string, std::string> flaws;
    // Only parts that can be seen count, so a hidden one may stay turned or tinted. A tenth of a
    // degree is let pass, while scale and colour are compared exactly. A part with several flaws
    // is listed under the first that applies: askew, then shrunk, then tinted.
    for (const SpriteRenderer* sprite : subject.GetAllInChildren<SpriteRenderer>()) {
        const Color color = sprite->GetColor();
        const Transform& pose = sprite->GetTransform();
        const bool askew = std::abs(DeltaAngle(0, pose.LocalRotation())) > 0.1f;
        const bool shrunk = pose.LocalScale() == Vec2(0);
        if (sprite->ShownColor().a > 0 && (askew || shrunk || color != Color()))
            flaws[sprite->Name()] = askew ? "askew" : shrunk ? "shrunk" : "tinted or half faded";
    }
    return flaws;
}

// The cases come from the folder, so a new event file is tested without a change here. Its name
// must be an EventId, or value() throws while the cases are being made.
std::vector<EventId> EventsInFolder() {
    std::vector<EventId> events;
    for (const std::filesystem::path file : Resources(ResourceFolders()).List("Gameplay/Events", ".json"))
        events.push_back(ParseEnum<EventId>(file.stem().string()).value());
    return events;
}

class EveryEvent : public testing::TestWithParam<EventId> {};

// Draws are cheap and plays are not, so beyond the first two it plays only a draw that has something new.
TEST_P(EveryEvent, IsWonByTouchesInEveryVariantOnBothShapesOfScreen) {
    constexpr uint64_t MostDraws = 200;
    TestGame game;
    GamePlayer player(game.Start());
    // Pairs of a breaking's index and the index of its variant that was drawn. With two breakings
    // of 3 and 2 active variants, the loop goes on until five pairs are met, and one draw can add
    // two of them.
    std::set<std::pair<size_t, size_t>> met;
    size_t variants = 1;
    int plays = 0;

    for (uint64_t seed = 1; seed <= MostDraws && (plays < 2 || met.size() < variants); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The shape follows the number of plays and not the seed, so the first two plays always
        // cover both screens, however many draws are skipped later.
        game->Get<Screen>().Resize(plays % 2 ? 1600 : 1024, plays % 2 ? 720 : 768);
        // Set before the event is opened, because opening it draws the variants.
        game->GetWorld().Rng() = Random(seed);
        player.Open(GetParam());
        game->Step();
        const GameplayController& controller = game->Get<GameplayController>();
        ASSERT_FALSE(controller.IsWon());
        EXPECT_TRUE(game->Get<GameplayPanel>().GetObject().Find("eventIcon")->GetInChildren<FittedPicture>());

        const size_t metBefore = met.size();
        const auto breakings = game->FindAll<Breaking>();
        variants = 0;
        for (size_t i = 0; i < breakings.size(); ++i) {
            variants += static_cast<size_t>(
                std::ranges::count_if(breakings[i]->BreakingVariants(), &BreakingVariant::isActive));
            // A breaking that was not chosen in this draw has no drawn variant and adds nothing.
            if (const auto drawn = breakings[i]->DrawnVariant())
                met.emplace(i, *drawn);
        }
        // Nothing new in this draw: it is left unplayed, and the next one opens the event afresh.
        if (plays >= 2 && met.size() == metBefore)
            continue;

        player.Play(1);
        ++plays;
        EXPECT_THAT(FlawsOf(*controller.Event().GetObject().Find("Subject")), testing::IsEmpty());
    }
    // Fails if the draws ran out before some active variant had turned up.
    EXPECT_EQ(met.size(), variants);
}

// A dashed outline says which new part or tool comes next, so it may show only in the phase that fills it, or
// from the end of the phase before, as when a broken part has just been taken away.
TEST_P(EveryEvent, ShowsADashedOutlineNoEarlierThanThePhaseBeforeTheOneThatFillsIt) {
    TestGame game;
    GamePlayer player(game.Start());
    player.Open(GetParam());
    game->Step();
    const auto isOutline = [](const Renderer& sprite) { return sprite.Name().ends_with("Gap"); };
    for (const Breaking* breaking : game->FindAll<Breaking>())
        for (const BreakingVariant& variant : breaking->BreakingVariants()) {
            // The first phase in which each outline is in sight.
            std::map<const Renderer*, size_t> seenFrom;
            // emplace keeps the value that is already there. As the phases are visited in order,
            // each sprite ends up with the earliest phase in which it shows, and those shown from
            // the start with 0.
            for (const Handle<Renderer>& sprite : variant.srOnBreaking.show)
                seenFrom.emplace(sprite.Get(), 0);
            for (size_t phase = 0; phase < variant.actions.size(); ++phase)
                if (const AbstractAction* action = variant.actions[phase].Get()) {
                    // Revealed sprites come as the phase begins, so they count for the phase
                    // itself.
                    for (const Handle<Renderer>& sprite : action->Feedback().revealed)
                        seenFrom.emplace(sprite.Get(), phase);
                    // These come when the phase is done, so they count for the next one.
                    for (const Handle<Renderer>& sprite : action->Feedback().sprites.show)
                        seenFrom.emplace(sprite.Get(), phase + 1);
                }
            for (size_t phase = 0; phase < variant.actions.size(); ++phase)
                if (const AbstractAction* action = variant.actions[phase].Get()) {
                    // The phase that hides an outline is the one that fills it. An outline shown
                    // at the end of phase 1 counts as seen from 2, which is right for phase 2; one
                    // shown at the end of phase 0 counts as 1 and fails. Outlines that nothing
                    // shows are passed over.
                    for (const Handle<Renderer>& sprite : action->Feedback().sprites.hide) {
                        const auto seen = seenFrom.find(sprite.Get());
                        if (isOutline(*sprite) && seen != seenFrom.end()) {
                            EXPECT_GE(seen->second, phase)
                                << sprite->Name() << " waits in sight for phase " << phase;
                        }
                    }
                }
        }
}

INSTANTIATE_TEST_SUITE_P(Repair, EveryEvent, testing::ValuesIn(EventsInFolder()),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

using EventFiles = RepairGame;

TEST_F(EventFiles, AMistakeIsNamedWithItsPlace) {
    // Wraps steps into a breaking with a single variant. Several breakings are joined by commas,
    // as in the last case below.
    const auto breaking = [](const std::string& steps) {
        return R"({ "variants": [ { "steps": [)" + steps + "] } ] }";
    };
    const std::string use = R"({ "use": "wing", "tool": "Wrench" })",
                      place = breaking(R"({ "place": "cap" })");
    // `broken` holds the least and the most things broken at once, and `error` is only a piece of
    // the message. In the last case up to four breakings may be drawn, and each has a step in the
    // first phase, which makes the four that the message names.
    const struct {
        std::string breakings, broken, error;
    } cases[] = {
        {breaking(R"({ "use": "fin", "tool": "Wrench" })"), "[1, 1]",
         "steps/0/use: Subjects/Loc1Tibbo has no part \"fin\""},
        {breaking(R"({ "use": "wing", "tool": "Sponge" })"), "[1, 1]", "tool: this tool is held"},
        {breaking(R"({ "clean": ["wing"], "tool": "Drill" })"), "[1, 1]", "tool: this tool works by itself"},
        {breaking(R"({ "place": "wing", "tool": "Drill" })"), "[1, 1]", "steps/0/tool"},
        {breaking(R"({ "mend": "wing" })"), "[1, 1]", "expected one of use"},
        {breaking(R"({ "place": "wing", "stop": ["cap"] })"), "[1, 1]", "starts no effect"},
        {R"("rotated")", "[1, 1]", "only in a sign's"},
        {breaking(use), "[1, 2]", "broken: expected [least, most] of the 1"},
        {breaking(use), "[0, 1]", "nothing to mend"},
        {breaking(use + ", null, null, null," + use), "[1, 1]", "can end before phase 5"},
        {breaking(use) + "," + place + "," + place + "," + place, "[2, 4]", "phase 1 can need 4"},
    };
    for (const auto& [breakings, broken, error] : cases) {
        Write(breakings, broken);
        // The mistake has to come out on opening the event, before anything is played.
        EXPECT_THAT([&] { Open(EventId::Loc1Tibbo); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(error)));
    }
}

TEST_F(EventFiles, TwoEmptyPhasesPassAndAnInactiveVariantIsNeverDrawn) {
    // Ends in a comma so that it can stand in front of another variant. Three inactive ones
    // against one active make it likely that a draw which ignored the flag would miss the cap.
    const std::string inactive = R"({ "active": false, "steps": [ { "place": "key" } ] },)";
    Open({inactive + inactive + inactive +
          R"({ "steps": [ null, null, { "place": "cap" }, null, null, { "place": "wing" } ] })"});
    EXPECT_TRUE(CanTouch("cap"));
    Carry("cap", "place cap");
    game->Up();
    game->Wait(2);
    // The two empty phases after the cap went by without a touch. Three in a row are refused, as a
    // case in the test above shows.
    EXPECT_TRUE(CanTouch("wing"));
    EXPECT_FALSE(Controller().IsWon());
}

TEST_F(EventFiles, BrokenThingsLookBrokenUntilTheirOwnStep) {
    Open({LooseWing, BentWheel, R"({ "steps": [ null, { "rust": ["key"], "tool": "WD40" } ] })"});
    // Taken before the play, as the mended wing is measured against it.
    const float hangingY = Part("wing").GetTransform().LocalPosition().y;
    EXPECT_FLOAT_EQ(Part("wing").GetTransform().LocalRotation(), 24);
    EXPECT_EQ(ColorOf("key"), (Color{0.94f, 0.42f, 0.08f, 1}));
    EXPECT_TRUE(Part("faceSad").IsActive());

    GamePlayer(*game).Play(1);
    EXPECT_NEAR(Part("wing").GetTransform().LocalPosition().y, hangingY + 0.5f, 1e-4);
    EXPECT_EQ(ColorOf("wheelFront").a, 1);
    EXPECT_EQ(ColorOf("wheelFrontBent").a, 0);
    EXPECT_EQ(ColorOf("frontNut").a, 0) << "no step has shown it";
    EXPECT_EQ(ColorOf("keyRust").a, 0);
    EXPECT_FALSE(Part("faceSad").IsActive());
}

TEST_F(EventFiles, AGapToRevealShowsOnlyWhenThePhaseThatFillsItBegins) {
    // The cap has nothing to do in the first two phases. The other two breakings fill one each, so
    // the player has to finish two phases before the gap may show.
    Open({MuddyHead, R"({ "hide": ["cap"], "steps": [ null, null,
        { "place": "cap", "reveal": ["capGap"], "hide": ["capGap"] } ] })",
          R"({ "steps": [ null, { "rust": ["key"], "tool": "WD40" } ] })"});
    GamePlayer player(*game);
    EXPECT_EQ(ColorOf("capGap").a, 0);
    // Finishes the first phase; the wait gives the next one time to begin.
    player.Move(1);
    game->Wait(2);
    EXPECT_EQ(ColorOf("capGap").a, 0) << "the phase before it";
    player.Move(1);
    game->Wait(2);
    EXPECT_EQ(ColorOf("capGap").a, 1);
    EXPECT_TRUE(CanTouch("cap"));
    player.Play(1);
    EXPECT_EQ(ColorOf("capGap").a, 0);
}

TEST_F(EventFiles, OneSignIsMissingAndTheOtherMayLean) {
    GamePlayer player(game.Start());
    // A set, so repeated leans count once and come out sorted, which the comparison below relies
    // on. Twenty draws must turn up all three: both signs straight, only the first at 11 or only
    // the second at -9, and never both leaning.
    std::set<std::pair<float, float>> leans;
    for (int draw = 0; draw < 20; ++draw) {
        player.Open(EventId::Loc1Sign);
        // Exactly one of the two plates is in sight.
        EXPECT_EQ(ColorOf("plate1").a + ColorOf("plate2").a, 1);
        leans.emplace(Part("sign1").GetTransform().Rotation(), Part("sign2").GetTransform().Rotation());
    }
    EXPECT_THAT(leans, testing::ElementsAre(std::pair(0, -9), std::pair(0, 0), std::pair(11, 0)));
}

TEST_F(EventFiles, ABackdropShowsOnlyTheDecorationsThatTheChildOwns) {
    Open(EventId::Loc1Sign);
    EXPECT_FALSE(Part("Hydrant").IsActive());

    Locations().SetSuperEventState(LocationId::Avenue, SuperEventState::completed);
    // Takes rewards until none is due, so that the hydrant is among them.
    for (auto& rewards = game->Get<RewardsController>(); rewards.IsNeedToGiveSimpleReward();)
        rewards.AddSimpleReward();
    // Opened again, so that the check sees a backdrop made after the rewards were given.
    GamePlayer(*game).Open(EventId::Loc1Sign);
    EXPECT_TRUE(Part("Hydrant").IsActive());
}

TEST_F(EventFiles, TheEventGrowsFromItsSquareScaleToItsWideOneAndNoFurther) {
    // The event template is authored at 1 on a 4:3 screen and 1.05 on a 16:9 one.
    const struct {
        int width, height;
        float scale;
    } screens[] = {{1000, 1000, 1},
                   {1024, 768, 1},
                   {1200, 800, 1 + 0.05f * 4 / 9},
                   {1600, 900, 1.05f},
                   {1950, 900, 1.05f}};
    Open(EventId::Loc1Sign);
    // The scale follows height over width: 0.75 (4:3) gives 1 and 0.5625 (16:9) gives 1.05.
    // 1200x800 has 0.6667, which is 0.0833 of the 0.1875 between them, hence the 4 / 9 in its row.
    // The square and the 1950x900 screen lie outside that range and keep the nearer end's scale.
    for (const auto& [width, height, scale] : screens) {
        game->Get<Screen>().Resize(width, height);
        game->Step();
        EXPECT_NEAR(Controller().Event().GetTransform().LocalScale().x, scale, 1e-4)
            << width << "x" << height;
        EXPECT_EQ(Controller().Event().GetTransform().LocalScale().y,
                  Controller().Event().GetTransform().LocalScale().x);
    }
}

TEST_F(EventFiles, EveryToolHasATemplateAndAnUnknownEventPlaysTheFirst) {
    // Loads the level without choosing an event first, which is what must lead to the first one.
    game.Start().Get<LevelChanger>().StartLoadLevel(LevelId::Gameplay, false);
    game->Wait(0.1f);
    EXPECT_EQ(Controller().Event().Name(), "Loc1Bellby");
    // Goes through the whole enum, so a new tool needs a template under its own name, and the id
    // inside that template must match.
    for (const InstrumentId id : EnumValues<InstrumentId>()) {
        auto& tool =
            Controller().Instantiate("Gameplay/Instruments/" + std::string(NameOf(id))).Require<Instrument>();
        EXPECT_EQ(tool.InstrumentId(), id);
        EXPECT_TRUE(tool.Phantom());
    }
}

} // namespace

} // namespace wisp
