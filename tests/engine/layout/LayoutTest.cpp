/*
 * Places objects by the layout components in a drawn world, steps it and compares where they end
 * up with positions worked out by hand. The view is 20 by 10 units to begin with, centred on the
 * camera.
 */
#include "engine/graphics/Renderer.h"
#include "support/DrawnWorld.h"

namespace wisp {
namespace {

using LayoutTest = DrawnWorld;

TEST_F(LayoutTest, AnAnchorFollowsTheScreenAndTheCamera) {
    const Transform& pinned =
        Make(R"({"z": 3, "components": {"CameraAnchor": {"point": "UpperRight", "offset": [-100, -50]}}})")
            .GetTransform();
    // The corner is at (10, 5), and the offset of (-100, -50) takes off 1 and 0.5 units.
    EXPECT_THAT(pinned.Position(), IsAt(9, 4.5));
    // The view keeps its height of 10 and widens to 30, so the corner is at x = 15; the camera
    // lifts it to y = 7. The depth must not change.
    screen.Resize(300, 100);
    camera->GetTransform().SetLocalY(2);
    world.Step();
    EXPECT_THAT(pinned.Position(), IsAt(14, 6.5));
    EXPECT_EQ(pinned.Position().z, 3);
}

TEST_F(LayoutTest, FillViewFitsWhatItsTreeDraws) {
    // Unfitted, the root's scale of 2 makes the rectangle 2 by 2 with its middle at (8, 3).
    // Stretch fills the view both ways, Cover keeps the shape and so grows to 20 by 20, and Width
    // fits across and leaves y at 2 to 4.
    const std::pair<const char*, Rect> cases[] = {
        {"Stretch", {{-10, -5}, {10, 5}}}, {"Cover", {{-10, -10}, {10, 10}}}, {"Width", {{-10, 2}, {10, 4}}}};
    for (const auto& [mode, expected] : cases) {
        Object& root =
            Make(R"({"scale": 2, "children": [{"components": {"FillView": {"mode": ")" + std::string(mode) +
                 R"("}}, "children": [{"position": [4, 1.5], "components": {"RectRenderer": {}}}]}]})");
        Run(0.1f);
        EXPECT_EQ(root.GetInChildren<Renderer>()->Bounds(), expected) << mode;
    }
}

TEST_F(LayoutTest, ParallaxIsTheSameWhicheverMoves) {
    Object& street = Make(
        R"({"children": [{"name": "hills", "position": [1, 2], "components": {"Parallax": {"speed": 0.25}}}]})");
    // Measured from the camera, so that moving the street by -8 and the camera by 8 can be
    // compared.
    const auto seenAt = [&] {
        world.Step();
        return street.Find("hills")->GetTransform().Position() - camera->GetTransform().Position();
    };
    street.GetTransform().SetLocalX(-8);
    // A quarter of the shift counts: 1 + 0.25 * -8 = -1.
    EXPECT_THAT(seenAt(), IsAt(-1, 2));
    street.GetTransform().SetLocalX(0);
    camera->GetTransform().SetLocalX(8);
    EXPECT_THAT(seenAt(), IsAt(-1, 2));
}

} // namespace
} // namespace wisp
