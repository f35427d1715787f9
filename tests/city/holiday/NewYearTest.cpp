/*
 * Runs the New Year tree and its ornaments in a started game, from winning a reward to finding it
 * on the tree. Plays go on until RewardsController owes an ornament, a street visit offers it, and
 * tapping Accept brings it into the scene. The last test leaves the streets out: it spawns the
 * tree alone and calls SpawnReward directly.
 */
#include "audio/SoundManager.h"
#include "autoplay/GamePlayer.h"
#include "autoplay/StreetPlayer.h"
#include "city/holiday/NewYearRewards.h"
#include "city/holiday/NewYearTree.h"
#include "city/progress/RewardsController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace wisp {

TEST(NewYearTest, APlayedCycleHangsAnOrnamentThatIsStillThereAfterARestart) {
    TestGame game;
    game.Set("holiday", "newYear");
    game.Start();
    EXPECT_TRUE(game->WaitUntil([&] { return game->Get<SoundManager>().IsPlayed("jingleBells_en"); }, 30));
    GamePlayer player(*game);
    const auto& rewards = game->Get<RewardsController>();
    // Stops at the first reward owed and gives up after five plays, so a run that never earns one
    // still ends.
    for (int wins = 0; wins < 5 && rewards.PlayerRewardCount() == 0; ++wins)
        player.Play(1);
    const auto earned = static_cast<NewYearRewardId>(rewards.ShowAnimedReward());

    VisitStreet(*game, LocationId::Avenue);
    ASSERT_TRUE(game->WaitUntil([&] { return game->FindTouchable("Accept").has_value(); }, 30));
    EXPECT_FALSE(game->Find<BaseNewYearReward>());
    game->Wait(3);
    game->Tap("Accept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Find<BaseNewYearReward>(); }));
    const Object& tree = game->Find<NewYearTree>()->GetObject();
    EXPECT_TRUE(game->Get<Cameras>().Of(tree)->View().Contains(tree.GetTransform().Position()));
    EXPECT_EQ(rewards.ShowAnimedReward(), RewardsController::NoOrnament);

    // The same TestGame starts again, so what Accept saved must bring the ornament back. The id in
    // earned was copied before the restart and can still be compared.
    VisitStreet(game.Start(), LocationId::Avenue);
    game->Wait(0.1f);
    const auto hanging = game->FindAll<BaseNewYearReward>();
    ASSERT_EQ(hanging.size(), 1u);
    EXPECT_EQ(hanging[0]->RewardId(), earned);
}

TEST(NewYearTest, EveryStreetHasATreeButOnlyAtNewYear) {
    for (const std::string holiday : {"none", "newYear"}) {
        TestGame game;
        game.Set("holiday", holiday);
        game.Start();
        for (const LocationId street : {LocationId::Avenue, LocationId::Suburb, LocationId::Docks}) {
            VisitStreet(*game, street);
            game->Wait(0.1f);
            EXPECT_EQ(game->Find<NewYearTree>() != nullptr, holiday == "newYear") << NameOf(street);
        }
    }
}

TEST(NewYearTest, EachOrnamentEntersWithItsOwnSound) {
    TestGame game;
    game.WriteResource("Scenes/Logo.json", R"({ "template": "Scenes/Shared/Base" })");
    game.Start();
    auto& tree = game.Spawn(R"({ "template": "Holydays/NewYear/Shared/Tree" })").Require<NewYearTree>();
    auto& sounds = game->Get<SoundManager>();
    game->Tap("NewYearTree");
    int id = 0;
    for (const char* key : {"034_beanbag", "035_creak", "034_beanbag", "036_snow", "033_chime", "033_chime",
                            "034_beanbag", "036_snow", "032_bells"}) {
        // Neighbouring ornaments can share a key, as the two 033_chime do, so the earlier sound
        // must be silenced or it would satisfy the next check.
        sounds.StopAll();
        tree.SpawnReward(static_cast<NewYearRewardId>(id++));
        EXPECT_TRUE(game->WaitUntil([&] { return sounds.IsPlayed(key); }, 1.2f)) << id;
    }
}

} // namespace wisp
