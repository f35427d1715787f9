/*
 * Checks that the frame rate and the sleep timeout reach the screen, first in a full game and then
 * with the sleep service created alone on a bare stage.
 */
#include "framework/device/FpsController.h"
#include "engine/graphics/Screen.h"
#include "framework/device/ScreenNeverSleep.h"
#include "framework/scenes/LevelChanger.h"
#include "support/Stage.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace wisp {

namespace {

TEST(FpsController, TakesOnlyRatesInRangeAndEachSceneSetsItsOwn) {
    TestGame game;
    auto& controller = game.Start().Get<FpsController>();
    EXPECT_EQ(game->Get<Screen>().SleepTimeout(), Screen::NeverSleep);
    // The order matters: 19 is refused and leaves 60, 20 is the lowest rate taken, and 61 is
    // refused and leaves that 20.
    for (const auto& [asked, set] : {std::pair{19, 60}, {20, 20}, {61, 20}}) {
        controller.SetFps(asked);
        EXPECT_EQ(game->Get<Screen>().TargetFrameRate(), set);
    }

    game->GetWorld().Shared<FpsSettings>().scenesFpsSettings[LevelId::MenuMain] = 30;
    // Logo is given no rate here and must come out at 60, not keep the 30 of the scene before it.
    for (const auto& [level, rate] : {std::pair{LevelId::MenuMain, 30}, {LevelId::Logo, 60}}) {
        game->Get<LevelChanger>().OnEndLoad(level);
        EXPECT_EQ(controller.TargetFps(), rate);
    }
}

TEST(ScreenNeverSleep, KeepsTheScreenOn) {
    Stage stage;
    // Without this the last check could pass even if the service did nothing.
    ASSERT_NE(stage.Get<Screen>().SleepTimeout(), Screen::NeverSleep);
    stage.GetWorld().AppServices().Create<ScreenNeverSleep>()->Initialize();
    EXPECT_EQ(stage.Get<Screen>().SleepTimeout(), Screen::NeverSleep);
}

} // namespace

} // namespace wisp
