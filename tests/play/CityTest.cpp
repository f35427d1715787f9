#include "autoplay/GamePlayer.h"
#include "autoplay/StreetPlayer.h"
#include "city/progress/ILocationService.h"
#include "framework/core/ISessionService.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>
#include <set>

namespace wisp {

TEST(CityTest, TheAvenuesRoundBeginsWithTheKittenAndRepeatsNothing) {
    TestGame game;
    std::vector<EventId> won;
    const auto note = [&](EventId event) { won.push_back(event); };
    GamePlayer(game.Start()).Play(4, note);

    // Going back declines the early move to the Suburb.
    game->Get<ISessionService>().SetEvent(EventId::none);
    VisitStreet(*game, LocationId::Avenue);
    game->Wait(1);
    game->Tap("Back");
    VisitStreet(*game, LocationId::Avenue);
    GamePlayer(*game).Play(6, note);

    EXPECT_EQ(won.front(), EventId::Loc1SuperCat);
    EXPECT_EQ(std::set(won.begin(), won.end()).size(), 10u);
    EXPECT_EQ(game->Get<ILocationService>().GetLocationData(LocationId::Avenue)->completedGameCircles, 3);
}

TEST(CityTest, ANewPlayerWhoQuitsAfterEveryWinLosesNothing) {
    TestGame game;
    for (int wins = 0; wins < 5; ++wins) {
        GamePlayer(game.Start()).Play(1);
        // The first is the kitten, which does not count.
        EXPECT_EQ(game->Get<ILocationService>().TotalCompletedEventsCount(), wins);
    }
}

} // namespace wisp
