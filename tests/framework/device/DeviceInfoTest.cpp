/*
 * Checks what follows from the facts of a screen: device type, aspect ratio, safe area, anchor
 * offsets and picture set, and then how an atlas is found for a set. The facts go in through a
 * hook that runs while the game starts, or straight into the running screen when a change has to
 * be noticed. Rectangles are in pixels, with y running down from the top edge.
 */
#include "framework/device/DeviceInfo.h"
#include "engine/pictures/PictureLibrary.h"
#include "framework/device/SafeAreaUtils.h"
#include "framework/device/graphics/PlatformsAtlasesHolder.h"
#include "kova/bundles/AssetBundlesHolder.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wisp {

namespace {

DeviceInfo& StartOn(TestGame& game, Screen::Facts facts) {
    // The hook stays in the game after this function returns and serves later starts too, so it
    // holds its own copy of the facts.
    game.rebind = [facts](Container& container) { container.Resolve<Screen>().SetFacts(facts); };
    return game.Start().Get<DeviceInfo>();
}

TEST(DeviceInfo, ClassifiesScreens) {
    using enum DeviceAspectRatio;
    // The first diagonal is about 2632 px / 400 dpi = 6.6 inches, the second 2264 / 240 = 9.4. The
    // third has no dpi to divide by and is expected to count as a tablet. A square fits none of
    // the ratios and gets 4x3.
    const std::tuple<Screen::Facts, DeviceType, DeviceAspectRatio> cases[] = {
        {{.width = 1080, .height = 2400, .dpi = 400}, DeviceType::phone, ratio_217x100},
        {{.width = 1200, .height = 1920, .dpi = 240}, DeviceType::tablet, ratio_16x10},
        {{.width = 1920, .height = 1080, .dpi = 0}, DeviceType::tablet, ratio_16x9},
        {{.width = 500, .height = 500, .dpi = 300}, DeviceType::phone, ratio_4x3},
    };
    TestGame game;
    for (const auto& [facts, type, aspect] : cases) {
        const DeviceInfo& device = StartOn(game, facts);
        EXPECT_EQ(device.DeviceType(), type) << facts.width;
        EXPECT_EQ(device.DeviceAspectRatio(), aspect) << facts.width;
    }
}

TEST(DeviceInfo, RescalesTheSafeAreaWhenTheDeviceTurns) {
    TestGame game;
    Screen::Facts facts{
        .width = 2000, .height = 1000, .insetLeft = 100, .insetRight = 100, .insetBottom = 50};
    DeviceInfo& device = StartOn(game, facts);
    Owner listener;
    std::string heard;
    device.OnScreenOrientationChange.Subscribe(&listener, [&] { heard += "turn "; });
    device.OnSafeAreaChange.Subscribe(&listener, [&] { heard += "area "; });

    game->Wait(0.1f);
    // Emptying the string here leaves the later check with nothing but what the turn caused.
    EXPECT_EQ(std::exchange(heard, ""), "area area ");
    // The insets are scaled by side: the left 100 shrinks to 90 and the right 100 to 30, so the
    // right edge is 2000 - 30 = 1970. The bottom 50 stays whole. After the turn the two sides swap
    // factors, giving 30 and 1910, while the raw area keeps both at 100.
    EXPECT_FLOAT_EQ(device.SafeArea().min.x, 90);
    EXPECT_EQ(device.SafeArea().max, Vec2(1970, 950));

    facts.upsideDown = true;
    game->Get<Screen>().SetFacts(facts);
    game->Wait(0.1f);
    EXPECT_EQ(heard, "turn area ");
    EXPECT_FLOAT_EQ(device.SafeArea().min.x, 30);
    EXPECT_EQ(device.SafeArea().max, Vec2(1910, 950));
    EXPECT_EQ(device.SafeAreaRaw(), (Rect{{100, 0}, {1900, 950}}));
}

TEST(SafeAreaUtils, MovesAnchorsInwards) {
    // The insets are 90 left, 10 top, 30 right and 50 bottom, and at these sizes each counts
    // double: the lower left corner moves by (180, 100), the upper right by (-60, -20). A centred
    // axis does not move.
    const std::pair<AnchorPoint, Vec2> cases[] = {{AnchorPoint::LowerLeft, {180, 100}},
                                                  {AnchorPoint::MiddleCenter, {0, 0}},
                                                  {AnchorPoint::UpperRight, {-60, -20}},
                                                  {AnchorPoint::UpperCenter, {0, -20}}};
    for (const auto& [point, offset] : cases)
        EXPECT_EQ(SafeAreaUtils::GetOffset(point, {{90, 10}, {1970, 950}}, {2000, 1000}, {40, 20}), offset);
}

TEST(GraphicPlatform, IsChosenOnceByTheDisplayRatherThanTheWindow) {
    for (const auto& [side, set] : {std::pair{1599, PictureSet::x1}, {1600, PictureSet::x2}}) {
        TestGame game;
        StartOn(game, {.displayWidth = side, .displayHeight = 900});
        EXPECT_EQ(game->Get<PictureLibrary>().CurrentSet(), set);
        // The second start swaps the sides, 1599 for 1600 and the reverse, so a fresh choice would
        // give the other set. The first choice has to hold.
        StartOn(game, {.displayWidth = 3199 - side, .displayHeight = 900});
        EXPECT_EQ(game->Get<PictureLibrary>().CurrentSet(), set);
    }
}

TEST(PlatformsAtlasesHolder, AsksForADownloadOnlyWhereTheAppHasNothing) {
    struct Downloads : AssetBundlesHolder {
        const Picture* LoadSpriteAtlas(std::string_view name) override {
            return name == "Extra.x2" ? &extra : nullptr;
        }
        void Log(std::string_view text) override { log.emplace_back(text); }

        Picture extra;
        std::vector<std::string> log;
    } downloads;
    // Declared after the downloads, so that it is destroyed before the object its container refers
    // to.
    TestGame game;
    game.rebind = [&](Container& container) { container.BindInstance(downloads).As<IAssetBundleHolder>(); };
    const auto& holder = game.Start().Get<PlatformsAtlasesHolder>();

    EXPECT_EQ(holder.LoadFromAssetBundle(PictureSet::x1, "GUI/City.x1").value().platform, PictureSet::x2);
    // The ending of the name gives way to the requested set: the fake answers to Extra.x2 alone,
    // while the log quotes the name as it was asked for.
    EXPECT_EQ(holder.LoadFromAssetBundle(PictureSet::x2, "Extra.x1").value().spriteAtlas, &downloads.extra);
    EXPECT_FALSE(holder.LoadFromAssetBundle(PictureSet::x2, "Lost"));
    EXPECT_THAT(downloads.log, testing::ElementsAre(R"(Success load atlas: "Extra.x1" from AssetBundle)",
                                                    R"(Fail load atlas: "Lost" from AssetBundle)"));
}

} // namespace

} // namespace wisp
