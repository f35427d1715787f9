/*
 * Tests the paging row on a small stage, without the city game around it. The fixture loads a
 * camera, a row of three leaves and a button, then records the scroll's start and stop events as
 * text in moves. Tests drive the row by MoveToPos, by drags or by the button, let stage time pass,
 * and compare the content's position with the recorded events. The content moves left as pages
 * advance, so page n shows at x = -12 * n.
 */
#include "city/menu/PageScroll.h"
#include "framework/neighbours/ISoundManager.h"
#include "support/Stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace wisp {
namespace {

using testing::ElementsAre;

// Keeps the keys given to PlaySfx in order and ignores the other requests. The callback passed to
// PlaySfx is never called.
struct HeardSounds : ISoundManager {
    std::vector<std::string> heard;

    void PlaySfx(std::string_view key, std::string_view, Callback<>, bool, bool) override {
        heard.emplace_back(key);
    }
    void StopSound(SoundKeyType, std::string_view, float) override {}
    void ChangeSoundVolume(SoundKeyType, std::string_view, float, float) override {}
};

/// Three pages twelve units apart, and a button for the second.
class PageScrollTest : public testing::Test {
protected:
    PageScrollTest() {
        scroll.OnStartClosing.Subscribe(&scroll, [this](int page, float seconds) {
            moves.push_back(fmt::format("start {} {}", page, seconds));
        });
        scroll.OnStopClosing.Subscribe(&scroll,
                                       [this](int page) { moves.push_back(fmt::format("stop {}", page)); });
    }

    // Binds the sound service before loading the scene, so that it is there for the button when
    // the scene comes to life. It runs from a member initialiser, before the constructor's body.
    Object& LoadRow() {
        stage.GetWorld().AppServices().Bind<HeardSounds>().As<ISoundManager>();
        return stage.Load(R"({ "components": { "Camera": {} }, "children": [
            { "name": "Row", "components": { "PageScroll": { "content": "Leaves", "elems": ["A", "B", "C"], "offset": 12 } },
              "children": [ { "name": "Leaves", "children": [ { "name": "A" }, { "name": "B" }, { "name": "C" } ] } ] },
            { "name": "ToB", "template": "GUI/RoundButton", "position": [0, -5],
              "components": { "PageScrollButton": { "scroll": "../Row", "pos": 1 } } } ] })");
    }

    float ContentX() const { return leaves.GetTransform().LocalPosition().x; }
    float PageX(std::string_view page) const { return leaves.Find(page)->GetTransform().LocalPosition().x; }
    Handle<Transform> Page(std::string_view page) const { return &leaves.Find(page)->GetTransform(); }
    // Turns a distance from the screen's centre into pixels at 50 to a unit, so At(2) is 612
    // across and a page of 12 units is 600 pixels wide.
    Vec2 At(float x) { return {512 + x * 50, 384}; }

    // The order of these members matters: scene is loaded through stage, scroll is found in the
    // loaded scene, and leaves is looked up in scene. Moving one above what it uses would read an
    // uninitialised member.
    Stage stage;
    Object& scene = LoadRow();
    PageScroll& scroll = *stage.Find<PageScroll>();
    Object& leaves = *scene.Find("Row/Leaves");
    std::vector<std::string> moves;
};

TEST_F(PageScrollTest, APageThatIsNotThereIsReportedAsAskedAndSettlesOnTheLast) {
    EXPECT_EQ(PageX("C"), 24);
    // The events carry the 7 that was asked for, while the row stops at the last page, index 2, at
    // -2 * 12 = -24.
    scroll.MoveToPos(7, 0.4f);
    EXPECT_THAT(moves, ElementsAre("start 7 0.4"));
    stage.Wait(0.5f);
    EXPECT_THAT(moves, ElementsAre("start 7 0.4", "stop 7"));
    EXPECT_FLOAT_EQ(ContentX(), -24);

    // A new step lays the pages out again and leaves the row where it stands.
    scroll.SetElements({Page("A"), Page("B"), Page("C")}, 10);
    EXPECT_EQ(PageX("C"), 20);
    EXPECT_FLOAT_EQ(ContentX(), -24);
}

TEST_F(PageScrollTest, AFlingTurnsOnePageAndASlowDragSettlesOnTheNearest) {
    struct Case {
        float from, to, seconds;
        float settlesAt;
    };
    // The second and third drags both run at 10 units a second, so distance alone decides between
    // them: 3 units of 12 fall back, 8 of 12 go on.
    const Case cases[] = {
        {2, -1, 0.1f, -12}, // 30 units a second
        {2, -1, 0.3f, 0},   // 10 units a second, a quarter of a page
        {2, -6, 0.8f, -12}, // two thirds of a page
        {-1, 2, 0.1f, 0},   // a fling past the first page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to - c.from);
        // Brings the row back to the first page, since the expected positions count from there.
        scroll.MoveToPos(0);
        stage.Drag(At(c.from), At(c.to), c.seconds);
        stage.Wait(0.3f);
        EXPECT_NEAR(ContentX(), c.settlesAt, 0.01f);
        EXPECT_FALSE(scroll.IsScrolling());
    }
}

TEST_F(PageScrollTest, AButtonMovesItsScrollToItsPageWithAClick) {
    stage.Tap("ToB");
    EXPECT_THAT(stage.Get<HeardSounds>().heard, ElementsAre("ui_click"));
    EXPECT_THAT(moves, ElementsAre("start 1 0.4"));
    // Just longer than the 0.4 seconds announced by the start event, so the stop must have
    // arrived.
    stage.Wait(0.45f);
    EXPECT_FLOAT_EQ(ContentX(), -12);
    EXPECT_THAT(moves, ElementsAre("start 1 0.4", "stop 1"));
}

} // namespace
} // namespace wisp
