/*
 * Checks how an earned decoration reaches the street: it is presented once when the hero comes
 * back from the event that closed a cycle, and simply stands there on later visits. Other tests
 * cover a reward that the street has no object for, and the animations of each kind of reward on
 * its own. Time is advanced by hand with Wait, so the lengths given must outlast the animations
 * they cover.
 */
#include "city/rewards/LocationReward.h"
#include "city/rewards/animations/BaseLocationRewardAnim.h"
#include "city/street/StreetGame.h"
#include "city/traffic/LocationsCarAnimations.h"

namespace wisp {
namespace {

using RewardsTest = StreetGame;

TEST_F(RewardsTest, ADecorationIsPresentedOnceAndThenStandsInTheStreet) {
    const auto standing = [&] {
        return std::ranges::count_if(game->FindAll<LocationReward>(), &LocationReward::IsActive);
    };
    // Finds the car by its path in the current street without checking for null, so the name must
    // be one that the street has.
    const auto driving = [&](const char* car) {
        return Street()
            .GetObject()
            .Find(std::string("Traffic/") + car)
            ->Require<LocationsBaseCarAnimations>()
            .IsAvailable();
    };
    StartPastTheSuperEvent();
    // Returning from the last event of a finished cycle is what leads to the presentation.
    ComeBackFrom(PlayCycle().back());
    EXPECT_FALSE(driving("IceCream"));
    game->Wait(8);
    // However long the child waits, the decoration does not appear before Accept is tapped. Input
    // and phone are given back once it stands.
    EXPECT_EQ(standing(), 0);
    game->Tap("Accept");
    game->Wait(5);
    EXPECT_EQ(standing(), 1);
    EXPECT_TRUE(IsInputEnabled());
    EXPECT_TRUE(Street().Phone().IsActive());

    SetCycle({EventId::Loc1Odo});
    Enter();
    EXPECT_EQ(standing(), 1);
    // Murko stands in the street and Loc1Odo is in the cycle, and it is the cars of these two
    // names that stay away.
    EXPECT_TRUE(driving("IceCream") && driving("Tibbo"));
    EXPECT_FALSE(driving("Murko") || driving("Odo"));
}

TEST_F(RewardsTest, ARewardWithNoObjectStaysPendingAndLetsThePhoneRing) {
    StartPastTheSuperEvent();
    // The Avenue has no object for loc2reward1. The presentation is skipped without holding up the
    // phone, and the reward is not used up, so it can still be shown later.
    Rewards().SetShowAnimedSimpleReward(LocationRewardId::loc2reward1);
    ComeBackFrom(EventId::Loc1Odo);
    game->Wait(6);
    EXPECT_TRUE(Street().Phone().IsActive());
    EXPECT_EQ(Rewards().ShowAnimedSimpleReward(), LocationRewardId::loc2reward1);
}

TEST_F(RewardsTest, EveryKindCheersOnArrivalAndOnceForADoubleTapAndIsThenTouchableAgain) {
    Start();
    Enter();
    for (const std::string path :
         {"Avenue/Rewards/Murko", "Avenue/Rewards/Hydrant", "Avenue/Rewards/Flowers",
          "Avenue/Rewards/Balloons", "Avenue/Rewards/Billboard", "Suburb/Rewards/loc2reward1",
          "Suburb/Rewards/loc2reward2", "Suburb/Rewards/loc2reward3", "Suburb/Rewards/loc2reward4",
          "Docks/Rewards/loc3reward1"}) {
        SCOPED_TRACE(path);
        auto& reward = Street().Instantiate("Locations/" + path).Require<LocationReward>();
        int cheers = 0;
        const Callback<> happy(this, [&] { ++cheers; });
        game->Step();
        reward.SetColliderState(true);
        reward.Anim().AppearingAnim(happy);
        game->Wait(7);
        // Reads the count and resets it, so that the taps below are counted from 0.
        EXPECT_EQ(std::exchange(cheers, 0), 1);

        // The second click comes while the first animation is running and must not call back
        // again: two clicks, one cheer. The flowers bloomed on arrival, so they give none.
        reward.Anim().ClickAnim(happy);
        reward.Anim().ClickAnim(happy);
        game->Wait(7);
        EXPECT_EQ(cheers, path.ends_with("Flowers") ? 0 : 1) << "flowers bloom only once";
        EXPECT_TRUE(reward.IsActive());
    }
}

} // namespace
} // namespace wisp
