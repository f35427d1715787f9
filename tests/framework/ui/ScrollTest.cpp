/*
 * Exercises a horizontally scrolled area through simulated touches, wheel turns and passing time
 * on a test stage, reading the result from the content's position. The fixture builds a scene
 * whose content is 41 long behind a window of 10, so the content can travel 31. Gestures go from
 * scene units through pixels into the input, then the stage runs time forward and the tests
 * compare positions, clicks and page events. The vertical list with a scroll bar is spawned
 * separately.
 */
#include "engine/input/Input.h"
#include "framework/ui/buttons/UniversalButton.h"
#include "framework/ui/scroll/AutoScrolling.h"
#include "framework/ui/scroll/Layout.h"
#include "framework/ui/scroll/Momentum.h"
#include "framework/ui/scroll/PageScrollHelper.h"
#include "framework/ui/scroll/PagedScrollableArea.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

class Scrolling : public testing::Test {
protected:
    // The members are already initialised when this body runs, so the button found in the loaded
    // scene can be subscribed to here.
    Scrolling() {
        button.OnAction.Subscribe(&button, [this] { ++clicks; });
    }

    Vec2 At(float x, float y = 0) { return stage.PixelOf(scene, Vec2(x, y)); }
    // The content moves left as the area scrolls forward, hence the minus sign; a negative result
    // means it was pulled past its start.
    float Scrolled() const { return -area.ContentContainer().LocalPosition().x; }
    PageScrollHelper& AddPages() {
        auto& helper = area.GetObject().Add<PageScrollHelper>();
        std::vector<Handle<Transform>> pages;
        pages.reserve(3);
        // Three pages 15.5 apart rest at 0, 15.5 and 31, the last being exactly the end of the
        // travel (41 - 10).
        for (int i = 0; i < 3; ++i)
            pages.emplace_back(&area.ContentContainer().GetObject().CreateChild("Page").GetTransform());
        helper.SetElements(pages, 15.5f);
        return helper;
    }

    Stage stage;
    // Declaration order matters: the stage must exist before it loads the scene, and the scene
    // before the members below search it.
    Object& scene = stage.Load(R"({ "components": { "Camera": {}, "BoxCollider": { "size": 40 }, "UIItem": {},
        "PagedScrollableArea": { "contentContainer": "Content", "scrollAxes": "XAxis", "contentLength": 41, "visibleAreaLength": 10 } },
        "children": [ { "name": "Content", "z": -1, "components": { "BoxCollider": { "size": [80, 2] }, "UIItem": {}, "UniversalButton": {} } } ] })");
    PagedScrollableArea& area = *stage.Find<PagedScrollableArea>();
    UniversalButton& button = *stage.Find<UniversalButton>();
    int clicks = 0;
};

TEST_F(Scrolling, ANewLengthKeepsTheDistance) {
    area.SetContentLength(30);
    // The travel is 30 - 10 = 20, so 0.5 stands for 10. Widening the window to 20 leaves a travel
    // of 10, and the same 10 units become value 1.
    area.SetValue(0.5f);
    EXPECT_EQ(Scrolled(), 10);
    area.SetVisibleAreaLength(20);
    EXPECT_EQ(area.Value(), 1);
    EXPECT_EQ(Scrolled(), 10);

    // Window and content are now equally long, so the travel is zero and a drag must leave the
    // content at 0.
    area.SetVisibleAreaLength(30);
    stage.Drag(At(5), At(0), 0.2f);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, NeitherASwipeNorStoppingAGlideClicksAButton) {
    // The two drags bracket the distance that turns a tap into a swipe: 0.09 units still click,
    // 0.11 no longer do.
    stage.Drag(At(0), At(-0.09f), 0.1f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);
    stage.Drag(At(0), At(-0.11f), 0.1f);
    EXPECT_EQ(clicks, 1);

    stage.Drag(At(5), At(0), 0.2f);
    stage.Wait(0.2f);
    EXPECT_GT(Scrolled(), 6);
    // A tap on gliding content is used up by stopping it, so the count stays at 1; only the next
    // tap, on resting content, clicks.
    stage.Tap(At(0));
    const float stopped = Scrolled();
    stage.Wait(1);
    EXPECT_EQ(Scrolled(), stopped);
    EXPECT_EQ(clicks, 1);
    stage.Tap(At(0));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Scrolling, TheRubberBandResistsAndSnapsBack) {
    stage.Down(At(0));
    // Pulling 2 units past the start moves the content only 1.9, and after release it returns to
    // exactly 0.
    stage.Slide(At(2), 0.2f);
    EXPECT_NEAR(Scrolled(), -1.9f, 1e-3);
    stage.Up();
    stage.Wait(0.5f);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, SettingTheValueTakesTheContentFromTheFinger) {
    stage.Down(At(0));
    stage.Slide(At(-2), 0.1f);
    // The finger is still down here. The later slide to 5 must not move the content away from its
    // end at 31.
    area.SetValue(1);
    stage.Slide(At(5), 0.1f);
    stage.Up();
    stage.Wait(0.5f);
    EXPECT_EQ(Scrolled(), 31);
}

TEST_F(Scrolling, AFlickEndsOnThePageNearestToWhereItWouldStop) {
    EXPECT_EQ(area.PageIndex(), -1);
    PageScrollHelper& helper = AddPages();
    std::string heard;
    helper.OnPageChanged.Subscribe(&helper, [&](int page) { heard += "page" + std::to_string(page) + " "; });
    helper.OnPinToPageComplete.Subscribe(&helper,
                                         [&](int page) { heard += "pin" + std::to_string(page) + " "; });

    // The slow drag covers 6 units, less than half a page, and falls back to page 0. That reports
    // a finished pin but no page change, so the log starts with "pin0".
    stage.Drag(At(3), At(-3), 1);
    stage.Wait(2);
    EXPECT_EQ(Scrolled(), 0);
    stage.Drag(At(3), At(-3), 0.07f);
    stage.Wait(2);
    EXPECT_EQ(Scrolled(), 15.5f);
    EXPECT_EQ(heard, "pin0 page1 pin1 ");

    // The first notch goes from page 1 to page 2, at 31; the second finds no further page and must
    // leave both position and index alone.
    for (int notch = 0; notch < 2; ++notch) {
        stage.Get<Input>().PostHover(At(0));
        stage.Get<Input>().PostWheel(-1);
        stage.Wait(0.5f);
        EXPECT_EQ(Scrolled(), 31);
        EXPECT_EQ(helper.CurrentItemIndex(), 2);
    }
}

TEST(Momentum, AProjectionEndsEvenWhenNoTimePasses) {
    // A time step of zero brings the position no further, yet the call has to return, here with
    // the starting 3.
    EXPECT_EQ((Momentum{3, 1, 0.01f}.Projected(0, 1)), 3);
    EXPECT_NEAR((Momentum{3, 1, 0}.Projected(1 / 60.0f, 2)), 19, 0.01);
}

TEST_F(Scrolling, AutoScrollingKeepsItsPaceUntilItIsTouched) {
    area.GetObject().Add<AutoScrolling>();
    stage.Wait(5);
    // Three units in five seconds is a pace of 0.6 a second.
    EXPECT_NEAR(Scrolled(), 3, 0.05);
    // At height 4 the tap misses the button's strip, which is 2 high, and lands on the area
    // itself; that is enough to end the automatic movement.
    stage.Tap(At(0, 4));
    stage.Wait(3);
    EXPECT_NEAR(Scrolled(), 3, 0.05);
}

TEST_F(Scrolling, AListTakesItsLengthsFromItsLayoutAndFollowsItsBar) {
    Object& list = stage.Spawn(R"({ "z": -5, "components": { "UIItem": {}, "LayoutItem": { "size": 4 },
        "PagedScrollableArea": { "contentContainer": "Rows", "contentLayoutContainer": "Rows", "backgroundLayoutItem": ".",
                                 "scrollBar": "Bar", "visibleAreaLength": 4 } },
        "children": [
            { "name": "Rows", "components": { "LayoutContainer": { "spacing": 1 } }, "children": [
                { "components": { "LayoutItem": { "size": 3 } } }, { "name": "Second", "components": { "LayoutItem": { "size": 6 } } } ] },
            { "name": "Bar", "components": { "BoxCollider": { "size": 10 }, "UIItem": {}, "ScrollBar": { "thumb": "Thumb", "length": 4 } },
              "children": [ { "name": "Thumb" } ] } ] })");
    const auto heightOf = [&](std::string_view name) {
        return list.Find(name)->GetTransform().LocalPosition().y;
    };
    // The rows measure 3 + 1 + 6 = 10, which puts the second at -4 and leaves a travel of 10 - 4 =
    // 6. Tapping the middle of the bar, 4 long, therefore moves the rows by 3.
    stage.Step();
    EXPECT_EQ(heightOf("Second"), -4);
    stage.Tap(At(0, -2));
    EXPECT_NEAR(heightOf("Thumb"), -2, 1e-3);
    EXPECT_NEAR(heightOf("Rows"), 3, 1e-3);

    // With a window of 10 the rows fit completely, so the list returns to its start and hides its
    // bar without another step.
    list.Require<LayoutItem>().Reshape({4, 10});
    EXPECT_EQ(heightOf("Rows"), 0);
    EXPECT_FALSE(list.Find("Bar")->IsActive());
}

} // namespace
} // namespace wisp
