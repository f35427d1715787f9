/*
 * Checks what a camera shows for a given screen, how it turns pixels into world positions and
 * back, and which camera is chosen for an object or as the main one. The cameras a test makes join
 * the fixture's own, so the choices are made among them together.
 */
#include "support/DrawnWorld.h"

namespace wisp {
namespace {

using CameraTest = DrawnWorld;

// The native size is 15 by 10. On a screen twice as wide as high, keeping the height gives 20 by
// 10 and keeping the width 15 by 7.5; Visible takes the larger, Fill the smaller.
TEST_F(CameraTest, FitsItsNativeSizeToTheScreen) {
    const struct {
        CameraFit fit;
        Vec2 onWide, onSquare;
    } cases[] = {{CameraFit::Height, {20, 10}, {10, 10}},
                 {CameraFit::Width, {15, 7.5f}, {15, 15}},
                 {CameraFit::Visible, {20, 10}, {15, 15}},
                 {CameraFit::Fill, {15, 7.5f}, {10, 10}}};
    for (const auto& [fit, onWide, onSquare] : cases) {
        camera->SetFit(fit);
        screen.Resize(200, 100);
        EXPECT_EQ(camera->Extents().Size(), onWide) << NameOf(fit);
        screen.Resize(100, 100);
        EXPECT_EQ(camera->Extents().Size(), onSquare) << NameOf(fit);
    }
}

TEST_F(CameraTest, ConvertsPixelsFromTheTopLeft) {
    camera->GetTransform().SetPosition({100, 1, 0});
    camera->SetZoom(2);
    // Zoom 2 halves 20 by 10 to 10 by 5, so round (100, 1) the left edge is 95 and the top 3.5.
    // Pixels count down from there, while the viewport has y = 1 at the top.
    EXPECT_THAT(camera->ScreenToWorld({0, 0}), IsAt(95, 3.5));
    EXPECT_THAT(camera->WorldToScreen({105, -1.5f}), IsAt(200, 100));
    EXPECT_THAT(camera->WorldToViewport({95, 3.5f}), IsAt(0, 1));
}

TEST_F(CameraTest, AnObjectsCameraIsTheTopActiveOneThatSeesIt) {
    Object& over = Make(R"({"components": {"Camera": {"layers": ["World", "Popup"]}}})");
    Object& thing = Make("{}");
    EXPECT_EQ(cameras.Of(thing), over.Get<Camera>());
    over.SetActive(false);
    EXPECT_EQ(cameras.Of(thing), camera);
    camera->GetObject().Destroy();
    world.Step();
    // The camera left is inactive, so there is none to find.
    EXPECT_EQ(cameras.Of(thing), nullptr);
    EXPECT_EQ(cameras.Main(), nullptr);
}

TEST_F(CameraTest, TheMainCameraIsTheBottomOfTheOrderOfDrawing) {
    Object& low = Make(R"({"components": {"Camera": {"depth": -1}}})");
    Object& level = Make(R"({"components": {"Camera": {"depth": -1}}})");
    Make(R"({"components": {"Camera": {"depth": 5}}})");
    // Of two with the same depth, the one activated later is on top.
    for (Object* again : {&low, &level, &low}) {
        again->SetActive(false);
        again->SetActive(true);
        const std::vector<Camera*> order = cameras.TopFirst();
        // The one just switched on again rises above its equal, which leaves the other at the
        // back.
        EXPECT_EQ(order.back(), (again == &low ? level : low).Get<Camera>());
        EXPECT_EQ(cameras.Main(), order.back());
    }
}

} // namespace
} // namespace wisp
