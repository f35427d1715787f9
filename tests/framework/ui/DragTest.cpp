/*
 * Drags a tool about a stage and checks where it ends up: on a target that accepts it, back home
 * after a miss, or held at the edge of a banner. The tool writes its callbacks into a string and
 * each slot counts what lands on it, so the tests can compare the order of events as well as
 * positions. Members are built in the order stage, scene, tool, and the tool needs the scene's
 * camera. The last test follows the ghost that shows a drag by example.
 */
#include "BannerStage.h"
#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"
#include "framework/ui/drag/CommonDragInstrument.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

struct TestSlot : AbstractDragAndDropTarget<int> {
    int accepts = 0;
    int placed = 0;

    void Describe(Fields& fields) override { fields.Authored("accepts", accepts); }
    // The id comes from the tool, which answers 7; a slot with no authored value accepts 0 and so
    // refuses it.
    bool Compare(int id) const override { return id == accepts; }
};
WISP_COMPONENT(TestSlot);

struct TestTool : CommonDragInstrument<int, TestSlot> {
    std::string heard;
    int dragFrames = 0;

    int Id() const override { return 7; }
    void OnDrag() override { ++dragFrames; }
    void OnTargetPlace(TestSlot& slot) override { ++slot.placed; }
    void GoToOriginPosStart() override { heard += "leave "; }
    void SoundWrongPlace() override { heard += "wrong "; }
    void GoToOriginPosEnd() override { heard += "home "; }
};
WISP_COMPONENT(TestTool);

class Dragging : public testing::Test {
protected:
    TestTool& MakeTool() {
        // Binds the camera that the scene has just loaded, before the tool is spawned into it.
        stage.GetWorld().SceneServices().BindInstance(*stage.Find<Camera>());
        return stage
            .Spawn(R"({ "name": "Tool",
            "components": { "BoxCollider": { "size": 2 }, "UIItem": {}, "Draggable": {}, "TestTool": { "rootParent": "Root" } },
            "children": [ { "name": "Root", "components": { "RectRenderer": { "size": 1 }, "InstumentPhantom": {}, "CircleCollider": { "enabled": false } },
                "children": [ { "name": "Hidden", "components": { "RectRenderer": { "alpha": 0 } } } ] } ] })")
            .Require<TestTool>();
    }
    Vec2 At(float x, float y) { return stage.PixelOf(scene, Vec2(x, y)); }
    Vec2 Position() const { return tool.GetTransform().Position(); }

    BannerStage stage;
    // The three targets share one spot at depths 1, 2 and 3. The nearest refuses the tool, the
    // middle one has a refusing and an accepting slot, and the farthest accepts it too.
    Object& scene = stage.Load(R"({ "components": { "Camera": {} }, "children": [
        { "name": "Refuses", "position": [6, 0, 1], "components": { "BoxCollider": { "size": 2 }, "TestSlot": {} } },
        { "name": "Near", "position": [6, 0, 2], "components": { "BoxCollider": { "size": 2 }, "TestSlot": {}, "TestSlot#2": { "accepts": 7 } } },
        { "name": "Far", "position": [6, 0, 3], "components": { "BoxCollider": { "size": 2 }, "TestSlot": { "accepts": 7 } } } ] })");
    TestTool& tool = MakeTool();
};

TEST_F(Dragging, AnItemLandsOnTheNearestTargetThatAcceptsIt) {
    // The target boxes begin at x = 5. A release at 4.6 still reaches them, and one at 4.4 falls
    // short.
    stage.Drag(At(0, 0), At(4.6f, 0), 0.2f);
    stage.Wait(1);
    std::vector<int> placed;
    for (const TestSlot* slot : stage.FindAll<TestSlot>())
        placed.push_back(slot->placed);
    // In scene order the slots are that of Refuses, the two of Near and that of Far, so the single
    // landing belongs to the second slot of Near.
    EXPECT_EQ(placed, (std::vector{0, 0, 1, 0}));
    // The tool stays where it was let go instead of jumping to the middle of the target, and can
    // no longer be dragged.
    EXPECT_NEAR(Position().x, 4.6f, 1e-3);
    EXPECT_FALSE(tool.DragEnabled());
    EXPECT_EQ(tool.heard, "");
}

TEST_F(Dragging, AMissFliesHomeAndCannotBeCaughtOnTheWay) {
    stage.Drag(At(0, 0), At(4.4f, 0), 0.2f);
    EXPECT_EQ(tool.heard, "leave wrong ");
    stage.Wait(0.3f);
    // Halfway home the tool takes no touch; it does again once the return is over.
    EXPECT_FALSE(stage.FindTouchable("Tool"));
    stage.Wait(0.3f);
    EXPECT_EQ(tool.heard, "leave wrong home ");
    EXPECT_EQ(Position(), Vec2(0));
    EXPECT_TRUE(stage.FindTouchable("Tool"));
}

TEST_F(Dragging, TheRootSlipsOutFromUnderTheFingerAndIsRequired) {
    stage.Down(At(0.8f, -0.8f));
    stage.Wait(0.2f);
    // The finger is at (0.8, -0.8), so the root comes to rest half a unit to its left and above
    // it, in front of the scene.
    EXPECT_LT(Distance(tool.GetObject().Find("Root")->GetTransform().Position(), Vec3(0.3f, -0.3f, -1)),
              1e-3);

    EXPECT_THAT([&] { stage.Spawn(R"({ "name": "Saw", "components": { "TestTool": {} } })"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Root for Saw is null")));
}

TEST_F(Dragging, DeactivationEndsADrag) {
    stage.Down(At(0, 0));
    ASSERT_TRUE(tool.IsDrag());
    tool.GetObject().SetActive(false);
    // Switched on again while the finger is still down: the old gesture must not go on, and a new
    // press must work.
    tool.GetObject().SetActive(true);
    // Cleared here so that it counts just the frames after the break.
    tool.dragFrames = 0;
    stage.Slide(At(3, 3), 0.1f);
    stage.Up();
    EXPECT_FALSE(tool.IsDrag());
    EXPECT_EQ(tool.dragFrames, 0);
    EXPECT_EQ(Position(), Vec2(0));

    stage.Down(At(0, 0));
    EXPECT_TRUE(tool.IsDrag());
}

TEST_F(Dragging, OnlyABannersEdgeHoldsAnItemBack) {
    // Half the view, less 0.175 of its height and one unit more, measured from the middle to
    // either edge.
    const float limit = ViewHeight / 2 - 0.175f * ViewHeight - 1;
    // Moves the finger to this height and gives the height the item took; its x must follow freely
    // in each case.
    const auto heightAt = [&](float y) {
        stage.Move(At(-10, y));
        EXPECT_NEAR(Position().x, -10, 1e-3);
        return Position().y;
    };
    stage.Down(At(0, 0));
    EXPECT_NEAR(heightAt(-7.5f), -7.5f, 1e-3);

    stage.Banner().showed = true;
    EXPECT_NEAR(heightAt(-7.5f), -limit, 1e-3);
    // With the banner at the bottom the top edge does not hold the item, and the other way round
    // below.
    EXPECT_NEAR(heightAt(7.5f), 7.5f, 1e-3);

    stage.Banner().position = BannerPosition::Top;
    stage.SetInsets(50, 0);
    // An inset of 50 pixels is one unit on this screen and pushes the limit in by as much.
    EXPECT_NEAR(heightAt(7.5f), limit - 1, 1e-3);
    EXPECT_NEAR(heightAt(-7.5f), -7.5f, 1e-3);
}

TEST_F(Dragging, TheGhostIsOnlyAPictureThatFliesAndComesBack) {
    Object& guide = scene.CreateChild("Guide");
    // The second flight shows that the ghost can be used again and that no further one is made.
    for (int flight = 0; flight < 2; ++flight) {
        tool.Phantom()->Show(guide.GetTransform(), scene.Find("Near")->GetTransform(), 6);
        ASSERT_EQ(guide.Children().size(), 1u);
        Object& ghost = *guide.Children().front();
        // Of the root's three components the copy keeps one, the renderer, so it can neither be
        // touched nor start a ghost of its own.
        EXPECT_EQ(ghost.Components().size(), 1u);

        stage.Wait(1.08f);
        EXPECT_LT(Distance(ghost.GetTransform().Position(), Vec3(6, 0, 0)), 0.05f);
        EXPECT_EQ(ghost.Require<Renderer>().Alpha(), 0.5f);
        // A part that was invisible stays so instead of taking the half alpha of the rest.
        EXPECT_EQ(ghost.Find("Hidden")->Require<Renderer>().Alpha(), 0);

        stage.Wait(0.2f);
        EXPECT_FALSE(ghost.IsActive());
        // The ghost is back under the tool beside the root; a new copy for each flight would make
        // three children the second time.
        EXPECT_EQ(tool.GetObject().Children().size(), 2u);
    }
    tool.Phantom()->Show(guide.GetTransform(), guide.GetTransform());
    // During a flight the ghost hangs under the guide, so it does not go with the tool's children
    // and has to be removed separately.
    tool.GetObject().Destroy();
    stage.Wait(0.1f);
    EXPECT_TRUE(guide.Children().empty());
}

} // namespace
} // namespace wisp
