/*
 * Sends touches through a stage holding one fixed scene and checks which items hear them, and in
 * what order. Each item of that scene writes its name and the event into one shared string, which
 * a test reads and empties between gestures. Touch positions are in pixels, 50 to a unit with y
 * running down, while the scene is laid out in units. Further tests look up touchables by name and
 * cast spheres at the same colliders.
 */
#include "engine/input/Input.h"
#include "engine/input/Collider.h"
#include "engine/input/Physics.h"
#include "engine/input/UIItem.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

class Touching : public testing::Test {
protected:
    // Runs once the members are set up, so the scene is loaded by now. Items that a test spawns
    // later are not subscribed and leave no trace in the string.
    Touching() {
        for (UIItem* item : stage.FindAll<UIItem>()) {
            const auto note = [this, item](const char* what) {
                return [this, item, what] { heard += item->Name() + "." + what + " "; };
            };
            item->OnDown.Subscribe(item, note("down"));
            item->OnClick.Subscribe(item, note("click"));
            item->OnRelease.Subscribe(item, note("release"));
        }
    }

    Vec2 At(std::string_view name) { return stage.PixelOf(*scene.Find(name)); }
    // Empties the string as it reads it, so each check sees what happened since the last one.
    std::string Heard() { return std::exchange(heard, {}); }

    Stage stage;
    // The order of the members matters: the stage must exist before the scene is loaded into it.
    // Near lies in front of Far and covers its middle. Overlay is far back at z 50 but belongs to
    // a second camera, which also ignores input blocks.
    Object& scene = stage.Load(R"({ "components": { "Camera": {} }, "children": [
        { "name": "Near", "position": [-6, 0, -1], "components": { "BoxCollider": {}, "UIItem": {} } },
        { "name": "Far", "position": [-6.5, 0], "components": { "BoxCollider": {}, "UIItem": {} } },
        { "name": "Scroll", "position": [4, 0],
          "components": { "BoxCollider": { "size": [10, 4] }, "UIItem": { "hearsChildren": true } },
          "children": [
            { "name": "Button", "position": [-3, 0], "components": { "CircleCollider": {}, "UIItem": {} } },
            { "name": "Toy", "position": [3, 0], "components": { "BoxCollider": {}, "UIItem": {}, "Draggable": {} } } ] },
        { "layer": "Debug", "components": { "Camera": {}, "IgnoresInputBlock": {} }, "children": [
            { "name": "Overlay", "position": [4, 2, 50], "components": { "BoxCollider": {}, "UIItem": {} } } ] } ] })");
    Input& input = stage.Get<Input>();
    std::string heard;
};

TEST_F(Touching, ATapGoesToTheTopCamerasNearestColliderHoweverQuickItIs) {
    // Both ends of the touch are posted before a frame runs, and neither may be lost. Far's middle
    // at x = -6.5 lies within Near, which spans -7 to -5 and is closer.
    input.PostTouch({0, At("Far"), TouchPhase::Began});
    input.PostTouch({0, At("Far"), TouchPhase::Ended});
    stage.Wait(0.1f);
    EXPECT_EQ(Heard(), "Near.down Near.click Near.release ");

    // Twenty pixels down is 0.4 units, to y = 1.6, where Scroll lies under the finger as well and
    // much nearer in depth. The camera on top decides.
    stage.Tap(At("Overlay") + Vec2(0, 20));
    EXPECT_EQ(Heard(), "Overlay.down Overlay.click Overlay.release ");
}

TEST_F(Touching, APressThatIsDisturbedIsReleasedWithoutAClick) {
    const Owner blocker;
    const std::function<void()> disturbances[] = {
        [&] {
            stage.Move({0, 0});
            stage.Move(At("Near"));
        },
        [&] {
            stage.SetPaused(true);
            stage.SetPaused(false);
        },
        [&] { input.Block(blocker); },
    };
    for (const auto& disturb : disturbances) {
        stage.Down(At("Near"));
        disturb();
        stage.Up();
        EXPECT_EQ(Heard(), "Near.down Near.release ");
    }
    // Blocked, so Near hears nothing; Overlay's camera ignores the block.
    stage.Tap(At("Near"));
    stage.Tap(At("Overlay"));
    EXPECT_EQ(Heard(), "Overlay.down Overlay.click Overlay.release ");
}

TEST_F(Touching, OneFingerPressesAtATimeAndARestingOneDoesNotGetInTheWay) {
    stage.Down({5, 5}, 0);
    stage.Down(At("Toy"), 1);
    // Finger 1 holds a press already, so this one on Near is not heard at all.
    stage.Down(At("Near"), 2);
    stage.Up(2);
    stage.Move(At("Toy") + Vec2(50, 250), 1);
    EXPECT_EQ(input.Touches().front().finger, 1);
    stage.Up(0);
    stage.Up(1);

    // Toy starts at x = 4 + 3 = 7. The drag of (50, 250) pixels is one unit right and five down,
    // and having been dragged it does not click.
    EXPECT_LT(Distance(scene.Find("Toy")->GetTransform().Position(), {8, -5, 0}), 1e-4);
    EXPECT_EQ(Heard(), "Toy.down Toy.release ");
}

TEST_F(Touching, AScrollAreaHearsItsChildrenAndCanTakeThePressFromThem) {
    stage.Down(At("Button"));
    // Button loses the press and is released without a click, while Scroll keeps it and clicks
    // when the finger lifts.
    input.CancelPressesBelow(scene.Find("Scroll")->Require<UIItem>());
    stage.Up();
    EXPECT_EQ(Heard(), "Button.down Scroll.down Button.release Scroll.click Scroll.release ");
}

TEST_F(Touching, WhatIsClippedAwayLetsTouchesThrough) {
    // Row is wide enough to cover Near and lies in front of it, but its clip leaves just the strip
    // from x = -4 to -3, and the tap is at -6.
    stage.Spawn(
        R"({ "position": [-6, 0, -2], "components": { "Clip": { "rect": [2, -1, 3, 1] } }, "children": [
        { "name": "Row", "components": { "BoxCollider": { "size": [40, 2] }, "UIItem": {} } } ] })");
    stage.Tap(At("Near"));
    EXPECT_EQ(Heard(), "Near.down Near.click Near.release ");

    const auto row = stage.FindTouchable("Row");
    ASSERT_TRUE(row);
    // The area is what the clip leaves, 1 by 2 units, and not the collider's 40 by 2.
    EXPECT_LT(Distance(row->area.Size(), Vec2(50, 100)), 0.01f);
}

TEST_F(Touching, ATapByNameNeedsTheNameToBeOneTouchablesAlone) {
    stage.Spawn(R"({ "position": [-6, 5], "children": [
        { "name": "Button", "components": { "BoxCollider": {}, "UIItem": {} } } ] })");
    // Two touchables now bear the name. The tap is refused before any touch is sent, so nothing is
    // heard.
    EXPECT_THROW(stage.Tap("Button"), std::runtime_error);
    EXPECT_EQ(Heard(), "");
    stage.Tap("Scroll/Button");
    EXPECT_THAT(Heard(), testing::HasSubstr("Button.click"));
}

TEST_F(Touching, ASphereCastGivesEveryEnabledColliderAheadNearestFirst) {
    const auto cast = [&](Vec3 origin) {
        std::string names;
        for (const Collider* hit : stage.Get<Physics>().SphereCast(origin, 0.5f))
            names += hit->Name() + " ";
        return names;
    };
    // The cast runs towards larger z. From 0.4 the sphere of radius 0.5 still reaches Far at z 0,
    // but Near at -1 is behind it. From x = -4.6 it reaches to -5.1: past Near's edge at -5, short
    // of Far's at -5.5. Raised to 1.4, it is 0.4 off Near's corner both ways, about 0.57, and
    // misses.
    EXPECT_EQ(cast({-6, 0, -5}), "Near Far ");
    EXPECT_EQ(cast({-6, 0, 0.4f}), "Far ");
    EXPECT_EQ(cast({-4.6f, 0, -5}), "Near ");
    EXPECT_EQ(cast({-4.6f, 1.4f, -5}), "");
    scene.Find("Near")->Require<Collider>().SetEnabled(false);
    EXPECT_EQ(cast({-6, 0, -5}), "Far ");
}

} // namespace
} // namespace wisp
