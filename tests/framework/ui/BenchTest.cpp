/*
 * Works the widgets of the Debug scene with simulated taps and drags and reads back their
 * positions, alphas and values. Each test of the fixture begins with Open, which starts the game
 * and picks a tab, because the helpers look objects up by path from the root of the running scene.
 * Later steps of a test build on the state left by earlier ones, and the waits leave the
 * animations time to finish. The circular list at the end is tested without a game.
 */
#include "engine/core/Core.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "framework/ui/pages/PagesScroll.h"
#include "framework/ui/widgets/AbstractIntArrowPicker.h"
#include "framework/ui/widgets/RadioGroup.h"
#include "framework/ui/widgets/WideScreenDummy.h"
#include "framework/util/CircularList.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace wisp {

namespace {

/// The widgets as the Debug scene lays them out. A unit is 50 pixels.
class Bench : public testing::Test {
protected:
    void Open(const std::string& tab) {
        game.setup.options.width = 1024;
        game.setup.options.height = 768;
        game.WriteResource("Scenes/Logo.json", R"({ "template": "Scenes/Debug" })");
        game.Start().Wait(0.1f);
        Tap(tab + "Tab");
    }
    Object& At(std::string_view path) { return *game->GetWorld().SceneServices().Root().Find(path); }
    Vec2 Place(std::string_view path) { return At(path).GetTransform().Position(); }
    void Tap(std::string_view path, float wait = 0.1f) {
        // The pixel is worked out at the moment of the tap, so an object that has moved is hit
        // where it is now.
        game->Tap(game->PixelOf(At(path)));
        game->Wait(wait);
    }
    void Drag(std::string_view path, Vec2 pixels, float seconds) {
        const Vec2 from = game->PixelOf(At(path));
        game->Drag(from, from + pixels, seconds);
        // Lets the widget settle or fly back before the caller reads its place.
        game->Wait(0.6f);
    }
    // The tolerance of 0.15 units is 7.5 pixels on this screen.
    bool Meet(std::string_view a, std::string_view b) { return Distance(Place(a), Place(b)) < 0.15f; }
    float HandOf(const std::string& tutor) { return At(tutor + "/Hand").Require<SpriteRenderer>().Alpha(); }

    TestGame game;
};

TEST_F(Bench, EachTutorPlaysItsHintUntilTheChildActs) {
    Open("Hints");
    game->Wait(1.5f + 4.4f);
    EXPECT_TRUE(Meet("TapTutor", "TapMe"));
    EXPECT_EQ(HandOf("TapTutor"), 1);
    Tap("TapMe", 0.5f);
    EXPECT_EQ(HandOf("TapTutor"), 0);
    game->Wait(1.5f);
    // The same tutor goes on to the next target once the first has been tapped.
    EXPECT_TRUE(Meet("TapTutor", "FollowMe"));
    Tap("FollowMe", 1.2f);
    EXPECT_TRUE(Meet("SwypeTutor", "SwipeMe"));
    game->Wait(1.9f);
    EXPECT_TRUE(Meet("SwypeTutor", "HintsPage/End"));
    EXPECT_LT(DeltaAngle(0, At("SwypeTutor/Arrow").GetTransform().Rotation()), -5);
    Tap("SwipeMe", 2.2f);
    EXPECT_EQ(HandOf("SwypeTutor"), 0);
    // The phantom is half transparent on its way and has faded out by the time it reaches its end.
    EXPECT_EQ(At("Phantoms/Star").Require<CanvasGroup>().Alpha(), 0.5f);
    game->Wait(0.7f);
    EXPECT_TRUE(Meet("Phantoms/Star", "HintsPage/Home"));
    EXPECT_EQ(At("Phantoms/Star").Require<CanvasGroup>().Alpha(), 0);
}

TEST_F(Bench, AnItemReachesItsOwnSlotByATapOrADragAndNoOther) {
    Open("Drags");
    // The third value is the vertical pull in pixels that takes each item towards the other's
    // slot, 250 pixels being 5 units; the sign is turned round for the second item.
    for (const auto& [item, slot, toOther] : {std::tuple("Item1", "Slot1", 250), {"Item2", "Slot2", -250}}) {
        const Vec2 home = Place(item);
        Drag(item, {400, toOther}, 0.3f);
        EXPECT_EQ(Place(item), home);
        Tap(item, 0.5f);
        EXPECT_TRUE(Meet(item, slot));
        game->Wait(1.2f);
        Drag(item, {380, 0}, 0.3f);
        EXPECT_TRUE(Meet(item, slot));
    }
    // A finger that slips by less than half a unit along each axis still taps.
    game->Wait(1.6f);
    // 22 pixels are 0.44 units along each axis but 0.62 along the diagonal, so a limit on the
    // plain distance would fail here.
    Drag("Item1", {22, 22}, 0.3f);
    EXPECT_TRUE(Meet("Item1", "Slot1"));
}

TEST_F(Bench, AVerticalScrollFollowsItsDownwardLayout) {
    Open("Scrolls");
    auto& scroll = At("Column").Require<PagesScroll>();
    Tap("ColumnDown", 1.3f);
    EXPECT_TRUE(Meet("Column/E1", "Column"));
    Drag("Column", {0, -60}, 0.05f);
    EXPECT_TRUE(Meet("Column/E2", "Column"));
    // E2 is the third of five elements, two steps of four along, hence 0.5 and the marker at index
    // 2.
    EXPECT_NEAR(scroll.Value(), 0.5f, 0.001f);
    EXPECT_TRUE(At("Column/Markers").Children().at(2)->Find("dotOn")->IsActive());
    // Index 9 lies past the last element, and the drag pulls on in the same direction as the one
    // before; the list still comes to rest on E4.
    scroll.ScrollToIndex(9, 0.1f, false);
    game->Wait(0.2f);
    Drag("Column", {0, -200}, 0.5f);
    EXPECT_TRUE(Meet("Column/E4", "Column"));
}

TEST_F(Bench, ARingWrapsAndAShelfStopsAtItsEnd) {
    Open("Scrolls");
    Tap("Ring/E4", 1.1f);
    // The row has moved by +3, a single step back, so E4 was reached round the end and not by four
    // steps forward.
    EXPECT_NEAR(At("Ring/Row").GetTransform().LocalPosition().x, 3, 0.001f);
    EXPECT_TRUE(Meet("Ring/E4", "Ring"));
    Tap("RingRight", 1.3f);
    EXPECT_TRUE(Meet("Ring/E0", "Ring"));
    Drag("Shelf", {-340, 0}, 0.1f);
    // The pull is 340 pixels, or 6.8 units, and the quick release carries the row on as far as -9,
    // where it stops.
    EXPECT_NEAR(At("Shelf/Row").GetTransform().LocalPosition().x, -9, 0.001f);
}

TEST_F(Bench, PagesTurnByAButtonOrAFlingAndSettleBackFromANudge) {
    Open("Pages");
    Tap("ToLeaf2", 0.5f);
    EXPECT_EQ(Place("Leaf2").x, 0);
    // Both drags cover 150 pixels, so speed decides: 300 pixels a second settles back, while 3000
    // turns the page.
    Drag("Leaf2", {150, 0}, 0.5f);
    EXPECT_EQ(Place("Leaf2").x, 0);
    Drag("Leaf2", {150, 0}, 0.05f);
    EXPECT_EQ(Place("Leaf1").x, 0);
}

TEST_F(Bench, OneTapOnAnArrowIsOneStepAndAHoldAddsNoneAtItsEnd) {
    Open("Pickers");
    auto& picker = *game->Find<AbstractIntArrowPicker>();
    const Vec2 more = game->PixelOf(At("PickersPage/More"));
    for (int tap = 0; tap < 10; ++tap)
        game->Drag(more, more, 0.2f);
    EXPECT_EQ(picker.Value(), 15);
    game->Down(more);
    game->Wait(1.1f);
    game->Up();
    // The hold of 1.1 seconds brings two steps, and lifting the finger adds no third.
    EXPECT_EQ(picker.Value(), 17);
    picker.SetValue(-3);
    // A value below the range is raised to its lower end before it is shown.
    EXPECT_EQ(At("PickersPage/Number").Require<Label>().Text(), "0");
}

TEST_F(Bench, OneRadioButtonIsChosenAtATime) {
    Open("Pickers");
    auto& group = *game->Find<RadioGroup>();
    EXPECT_TRUE(At("Radio1/starFull").IsActive());
    Tap("Radio2");
    EXPECT_FALSE(At("Radio1/starFull").IsActive());
    group.PickValue(5);
    // No button answers to 5, so the value stays at the earlier 2 while the current button becomes
    // empty.
    EXPECT_EQ(group.Value(), 2);
    EXPECT_FALSE(group.GetCurrentButton());
}

TEST_F(Bench, FormattersLayOutAroundTheRenderedTexts) {
    Open("Texts");
    const auto text = [&](const char* name) { return At("TextsPage").Find(name)->Require<Label>().Bounds(); };
    // The pair is centred as a whole: the left edge of one text is as far from the middle as the
    // right edge of the other, with a gap of 1 between them.
    EXPECT_NEAR(text("Short").min.x, -text("Long").max.x, 0.01f);
    EXPECT_NEAR(text("Long").min.x - text("Short").max.x, 1, 0.01f);
    EXPECT_NEAR(Place("Flanked/dotOff").x, -5.5f, 0.01f);
    EXPECT_NEAR(text("Upper").min.y - text("Lower").max.y, 0.2f, 0.01f);
    auto& arch = At("Arch").Require<Label>();
    arch.SetText("ooooooooooooooo");
    // Of the 15 characters, index 7 is the middle one and must stand at least half a unit above
    // the first.
    EXPECT_GT(arch.CharacterVertices(7)[0].y, arch.CharacterVertices(0)[0].y + 0.5f);
    Tap("Spread");
    EXPECT_EQ(Place("TextsPage/Dots/dotOn").x, -8);
}

TEST_F(Bench, TheFillerTurnsWithTheScreen) {
    Open("Device");
    // 1024 by 768 is 4 to 3, and that ratio is the scale. With the sides swapped the filler is
    // turned by 90 degrees instead.
    EXPECT_NEAR(At("Fillers").GetTransform().Scale().x, 4.0f / 3, 0.001f);
    game->Get<Screen>().Resize(768, 1024);
    game->Wait(0.1f);
    EXPECT_NEAR(At("Fillers").GetTransform().Rotation(), 90, 0.001f);
    EXPECT_NEAR(game->Find<WideScreenDummy>()->GetTransform().Scale().x, 1, 0.001f);
}

TEST(CircularListTest, StepsRoundBothEnds) {
    CircularList<int> list{1, 2, 3};
    EXPECT_EQ(list.GetPrevios(), 3);
    EXPECT_EQ(list.GetNext(), 1);
    list.SetIndex(7);
    // An index out of range goes to the start; wrapping 7 round three items would have given 1.
    EXPECT_EQ(list.Index(), 0);
    list.clear();
    EXPECT_THROW(list.GetCurrent(), std::out_of_range);
}

} // namespace

} // namespace wisp
