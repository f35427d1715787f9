#include "autoplay/GamePlayer.h"
#include "city/progress/ILocationService.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace wisp {

TEST(CityTest, ANewPlayerWhoQuitsAfterEveryWinLosesNothing) {
    TestGame game;
    for (int wins = 0; wins < 5; ++wins) {
        GamePlayer(game.Start()).Play(1);
        // The first is the kitten, which does not count.
        EXPECT_EQ(game->Get<ILocationService>().TotalCompletedEventsCount(), wins);
    }
}

} // namespace wisp
