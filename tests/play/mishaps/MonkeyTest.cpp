/*
 * Treats the game roughly and then asks for one more win, which is the real check in each test.
 * The Monkey cases first play some wins and then hand the game to PlayLikeAToddler; the LeftOpen
 * tests leave the settings or the debug panel open instead.
 */
#include "drive/Monkey.h"

#include "autoplay/GamePlayer.h"
#include "debug_panel/DebugPanel.h"
#include "support/Monetization.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

// A slice of what scripts/monkey does for hours.
constexpr float MonkeySeconds = 120;

struct Outing {
    MonetizationType type;
    int width, height;
    int winsBefore;
};

// The screens go from 4:3 through 16:9 to a long 21:9 (1680 / 720 = 2.33), and the wins from a
// first start to the end of the first cycle.
constexpr Outing Outings[] = {{MonetizationType::TeacherApproved, 1024, 768, 0},
                              {MonetizationType::AdsPriority, 1280, 720, 1},
                              {MonetizationType::CustomPriority1, 1680, 720, 4}};

class Monkey : public testing::TestWithParam<Outing> {};

TEST_P(Monkey, LeavesAGameThatCanBeWon) {
    TestGame game;
    game.setup.options.width = GetParam().width;
    game.setup.options.height = GetParam().height;
    UseMonetizationType(game, GetParam().type);
    SwitchOnBackFill(game);
    GamePlayer player(game.Start());
    player.Play(GetParam().winsBefore);
    PlayLikeAToddler(*game, MonkeySeconds);
    player.Play(1);
}

INSTANTIATE_TEST_SUITE_P(Briefly, Monkey, testing::ValuesIn(Outings),
                         [](const auto& outing) { return std::string(NameOf(outing.param.type)); });

TEST(LeftOpen, TheSettingsAndAnotherLanguageDoNotStopThePlay) {
    TestGame game;
    GamePlayer player(game.Start());
    for (const char* button : {"Settings", "Language", "ar"}) {
        // Each button can be touched only once the tap before it has taken effect, so the test
        // waits for it instead of tapping at once.
        ASSERT_TRUE(game->WaitUntil([&] { return game->FindTouchable(button).has_value(); })) << button;
        game->Wait(1);
        game->Tap(button);
    }
    player.Play(1);
}

TEST(LeftOpen, TheDebugPanelDoesNotStopThePlay) {
    TestGame game;
    GamePlayer player(game.Start());
    // The panel may be inactive after the start, and an ordinary search could miss it.
    DebugPanel& panel = *game->Find<DebugPanel>(Search::IncludeInactive);
    panel.SetEnabled(true);
    panel.SetState(true);
    player.Play(1);
}

} // namespace
} // namespace wisp
