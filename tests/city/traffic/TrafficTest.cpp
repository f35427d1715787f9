/*
 * Samples the positions of the cars in a street to learn which of them set out, and checks the
 * rules of the traffic. The tests enter a street in a chosen state, collect the departures over a
 * span of time, and compare the names in the order in which they came.
 */
#include "city/street/StreetGame.h"
#include "city/traffic/LocationsCarAnimations.h"

#include <map>

namespace wisp {
namespace {

/// The Avenue's traffic, watched twice a second.
class TrafficTest : public StreetGame {
protected:
    /// The cars in the order in which they set out, over that time.
    std::vector<std::string> Departures(float seconds) {
        // A trip is noticed only if the car's position differs between two samples, so the step
        // must stay short against the length of a trip.
        constexpr float Sample = 0.5f;
        std::map<const Object*, float> lastX;
        const Object* moving = nullptr;
        std::vector<std::string> departures;
        for (int sample = 0; sample < seconds / Sample; ++sample) {
            const Object* now = nullptr;
            for (const Component* car : game->FindAll<LocationsBaseCarAnimations>()) {
                const float x = car->GetTransform().LocalPosition().x;
                // Inserts the position only for a car not seen before. Its first sample has
                // nothing to be compared with and so does not count as a move.
                const auto [last, first] = lastX.try_emplace(&car->GetObject(), x);
                if (!first && last->second != x) {
                    EXPECT_EQ(now, nullptr) << "two cars at once";
                    now = &car->GetObject();
                }
                last->second = x;
            }
            // A trip is noted at its first moving sample. One sample without movement clears
            // moving, so a car that set out again after a pause would be listed twice in a row,
            // which the first test forbids.
            if (now && now != moving)
                departures.emplace_back(now->Name());
            moving = now;
            game->Wait(Sample);
        }
        return departures;
    }
};

TEST_F(TrafficTest, NoCarSetsOutBeforeTheSuperEventAndNoneTwiceInARow) {
    Start();
    Enter();
    EXPECT_TRUE(Departures(12).empty());

    StartPastTheSuperEvent();
    SetCycle({EventId::Loc1Sign});
    Enter();
    const std::vector<std::string> departures = Departures(70);
    // Without enough trips the loop below would compare nothing and pass.
    ASSERT_GE(departures.size(), 3u);
    for (size_t trip = 1; trip < departures.size(); ++trip)
        EXPECT_NE(departures[trip], departures[trip - 1]);
}

TEST_F(TrafficTest, AResidentStaysHomeWhileItsEventWaitsInItsOwnStreet) {
    struct Case {
        LocationId street;
        EventId event;
        std::string resident;
    };
    for (const Case& each : {Case{LocationId::Avenue, EventId::Loc1Tibbo, "Tibbo"},
                             Case{LocationId::Suburb, EventId::Loc2Wimble, "Wimble"},
                             Case{LocationId::Docks, EventId::Loc3Zeno, "Zeno"}}) {
        SCOPED_TRACE(each.resident);
        StartPastTheSuperEvent(each.street);
        SetCycle({each.event});
        Enter();
        const std::vector<std::string> departures = Departures(70);
        // Some traffic must have been seen, or the missing resident would prove nothing.
        EXPECT_GE(departures.size(), 2u);
        EXPECT_THAT(departures, testing::Not(testing::Contains(each.resident)));
    }
}

} // namespace
} // namespace wisp
