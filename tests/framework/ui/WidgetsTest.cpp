/*
 * Checks two kinds of widget by their visible effect: progress bars by mask position and shader
 * value, and anchors by their offset from the screen edge. The bar separates its value, which is
 * set immediately, from the drawing, which catches up as time passes. Anchors react directly to
 * changed insets and banners.
 */
#include "BannerStage.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "framework/ui/widgets/SafeAreaAnchor.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

TEST(ProgressBar, TheValueChangesAtOnceAndTheDrawingFollowsAtItsSpeed) {
    Stage stage;
    Object& object = stage.Spawn(R"({ "children": [ { "name": "Mask" } ], "components": {
        "Label": {}, "SpriteRenderer": {}, "RadialProgressBar": { "sprite": "." },
        "LinearProgressBar": { "time": 2, "maskTransform": "Mask", "maskPosition0": 2, "maskPosition1": -2, "progressBarLabel": "." } } })");
    auto& bar = object.Require<LinearProgressBar>();
    const auto mask = [&] { return object.Find("Mask")->GetTransform().LocalPosition().x; };

    bar.SetValueInstant(0.5f);
    EXPECT_EQ(mask(), 0);
    // No time passes between the two calls, so the drawing still stands at 0.5 when the second
    // sets the target, clamped from 1.4 to 1.
    bar.SetValue(0);
    bar.SetValue(1.4f, "full");
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(object.Require<Label>().Text(), "full");
    stage.Wait(0.5f);
    // A full sweep takes 2 seconds, so half a second adds 0.25: from 0.5 to 0.75, which puts the
    // mask at 2 - 4 * 0.75 = -1.
    EXPECT_NEAR(mask(), -1, 0.01);
    stage.Wait(2);
    EXPECT_EQ(mask(), -2);

    // No label is configured for this bar, so the text is ignored; the value goes to the
    // renderer's properties at once.
    object.Require<RadialProgressBar>().SetValue(0.3f, "no label");
    EXPECT_EQ(object.Require<SpriteRenderer>().Properties().GetFloat("_Progression"), 0.3f);
}

TEST(SafeAreaAnchor, KeepsClearOfCutOutsAndOfABannerAtItsOwnEdge) {
    BannerStage stage;
    stage.Load(R"({ "components": { "Camera": {} }, "children": [
        { "components": { "CameraAnchor": { "point": "LowerCenter", "offset": [0, 10] }, "SafeAreaAnchor": {} } },
        { "components": { "CameraAnchor": { "point": "LowerCenter", "offset": [0, 10] }, "SettingsSafeAreaAnchor": { "offsetY": false } } },
        { "components": { "CameraAnchor": { "point": "UpperLeft" }, "SettingsSafeAreaAnchor": {} } } ] })");
    const auto offsets = [&] {
        std::vector<float> heights;
        for (const SafeAreaAnchor* anchor : stage.FindAll<SafeAreaAnchor>())
            heights.push_back(anchor->Offset().y);
        return heights;
    };
    stage.Step();
    stage.SetInsets(0, 25);
    // The inset adds 50 to the first anchor's own 10. The second has its vertical offset switched
    // off, and the third hangs at the upper edge.
    EXPECT_EQ(offsets(), (std::vector<float>{60, 10, 0}));

    stage.Banner().Show(AdType::Banner, "");
    // Showing the banner twice must add its 220 only once, to the settings anchor at the lower
    // edge.
    stage.Banner().Show(AdType::Banner, "");
    EXPECT_EQ(offsets(), (std::vector<float>{60, 230, 0}));

    stage.Banner().Hide(AdType::Banner);
    // Hiding and disabling both end the banner, but the 220 may be taken back only once.
    stage.Banner().OnAdsDisabled();
    EXPECT_EQ(offsets(), (std::vector<float>{60, 10, 0}));
}

} // namespace
} // namespace wisp
