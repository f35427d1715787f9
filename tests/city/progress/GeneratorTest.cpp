/*
 * Covers the location settings and the generator that picks a cycle's events from them. Settings
 * are read at start, so tests write a resource first and fetch the settings again after each
 * Start. Generated cycles depend on the location, the super event's state, the number of finished
 * cycles, the monetisation type and a stored list of previous events. Tests fix those inputs and
 * compare the exact cycle, or, where chance remains, draw many cycles and check the rules that
 * hold for them.
 */
#include "ProgressGame.h"
#include "city/progress/Settings.h"
#include "support/LogCapture.h"

#include <set>

namespace wisp {
namespace {

using enum EventId;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Le;
using GeneratorTest = ProgressGame;

TEST_F(GeneratorTest, TheTuningGivesEveryEventAndDecorationItsLocation) {
    Start();
    const auto& settings = game->Get<GameSettings::Settings>();
    for (const EventId event : EnumValues<EventId>()) {
        if (event == none)
            continue;
        const auto* row = settings.GetLocationSettings(event);
        ASSERT_TRUE(row) << NameOf(event);
        // An event's name carries the number of its location, so Loc2Murko must be found in the
        // row whose id is 2.
        EXPECT_TRUE(NameOf(event).starts_with(fmt::format("Loc{}", static_cast<int>(row->locationId))));
        EXPECT_EQ(settings.IsSuperEvent(event), IsSuperEvent(event)) << NameOf(event);
    }
    for (const LocationRewardId reward : EnumValues<LocationRewardId>())
        EXPECT_TRUE(reward == LocationRewardId::none || settings.GetLocationSettings(reward))
            << NameOf(reward);

    LogCapture log;
    // A location without a row gives null and a log line, so callers have to test the result.
    EXPECT_FALSE(settings.GetLocationSettings(LocationId::ComingSoonDashy));
    EXPECT_TRUE(log.Has("Missing location settings with id = ComingSoonDashy"));
}

TEST_F(GeneratorTest, ALookupTakesTheFirstRowAndAPoolBeforeASuperEvent) {
    // Numbers stand for members, the Avenue has two rows, and Odo is the Avenue's super event but in the
    // Suburb's pool.
    game.WriteResource("Settings/Locations.json", R"({ "Locations": [
        { "LocationId": 1, "MinEventsPerGameCycle": 1, "SuperEvent": "Loc1Odo", "Events": ["Loc1Bellby"] },
        { "LocationId": "Suburb", "SuperEvent": 39, "Events": ["Loc1Odo", 21] },
        { "LocationId": "Avenue", "MinEventsPerGameCycle": 7, "Events": ["Loc1Tibbo"] } ] })");
    LogCapture log;
    Start();
    const auto& settings = game->Get<GameSettings::Settings>();
    // Two rows claim the Avenue; the 1 shows that the first is returned and not the later one with
    // 7.
    EXPECT_EQ(settings.GetLocationSettings(LocationId::Avenue)->minEventsPerGameCycle, 1);
    // Loc1Odo goes to the Suburb although the Avenue's row, which names it as super event, comes
    // first: pools are searched before super events. Loc1Tibbo stands only in the second Avenue
    // row, so an event lookup goes past the first row of a location.
    const struct {
        EventId event;
        LocationId owner;
    } cases[] = {{Loc1Odo, LocationId::Suburb},
                 {Loc2Murko, LocationId::Suburb},
                 {Loc2SuperFire, LocationId::Suburb},
                 {Loc1Bellby, LocationId::Avenue},
                 {Loc1Tibbo, LocationId::Avenue}};
    for (const auto& [event, owner] : cases) {
        const auto* row = settings.GetLocationSettings(event);
        ASSERT_TRUE(row) << NameOf(event);
        EXPECT_EQ(row->locationId, owner) << NameOf(event);
    }
    EXPECT_FALSE(settings.GetLocationSettings(Loc3Zeno));
    EXPECT_TRUE(log.Has("Not fount location wich contains event with id = Loc3Zeno"));

    game.WriteResource("Settings/Locations.json", "{ damaged");
    Start();
    EXPECT_TRUE(log.Has("Missing Locations settings file"));
    // Taken anew, because the earlier reference belongs to the previous start. With an unreadable
    // file the game still starts, and lookups give null.
    const auto& missing = game->Get<GameSettings::Settings>();
    EXPECT_FALSE(missing.GetLocationSettings(LocationId::Avenue));
    EXPECT_FALSE(missing.GetLocationSettings(Loc1Odo));
    EXPECT_TRUE(log.Has("Locations settings is not loaded"));
}

TEST_F(GeneratorTest, TheAvenueOpensWithTheCatAndThreeFixedCycles) {
    Start();
    EXPECT_THAT(PlayCycle(), ElementsAre(Loc1SuperCat));
    EXPECT_THAT(PlayCycle(), ElementsAre(Loc1Tibbo, Loc1Odo, Loc1SchoolBuilding));
    EXPECT_THAT(PlayCycle(), ElementsAre(Loc1Murko, Loc1Bellby, Loc1PostBuilding));
    EXPECT_THAT(PlayCycle(), ElementsAre(Loc1PostBox, Loc1Bench, Loc1Sign));
    // The stored history is the last cycle alone, three ids, not the nine events of the three
    // fixed cycles.
    EXPECT_EQ(Prefs().GetString("PREVIOUS_EVENTS_AVENUE"), "[5,9,8]");

    // With all but three events ruled out, the pick is no longer a matter of chance.
    Prefs().SetString("PREVIOUS_EVENTS_AVENUE", "[1,2,3,5,7,9]");
    Start();
    EXPECT_THAT(PlayCycle(), ElementsAre(Loc1PostBuilding, Loc1Odo, Loc1Sign));
}

TEST_F(GeneratorTest, RandomCyclesKeepTheRulesAndReachEveryEvent) {
    StartPastTheSuperEvent(LocationId::Docks);
    // An unreadable history must not stop the generator; the first cycle below still has to have
    // three events.
    Prefs().SetString("PREVIOUS_EVENTS_DOCKS", "{ damaged");
    std::set<EventId> seen;
    std::vector<EventId> previous;
    // Sixty cycles make 180 picks for 14 events, so missing one of them by chance is very
    // unlikely.
    for (int i = 0; i < 60; ++i) {
        const std::vector<EventId> cycle = NextCycle();
        ASSERT_EQ(cycle.size(), 3u);
        EXPECT_TRUE(std::ranges::is_sorted(cycle));
        // On the first pass previous is empty and the matcher matches nothing, so the check
        // passes. Later it forbids an event from appearing in two cycles running.
        EXPECT_THAT(cycle, Contains(testing::AnyOfArray(previous)).Times(0));
        // At most one event of each of these two groups may be in a cycle.
        EXPECT_THAT(cycle, Contains(AnyOf(Loc3Ravo, Loc3Zeno, Loc3Quin)).Times(Le(1u)));
        EXPECT_THAT(cycle, Contains(AnyOf(Loc3StockPart1, Loc3StockPart2, Loc3StockPart3)).Times(Le(1u)));
        seen.insert(cycle.begin(), cycle.end());
        previous = cycle;
    }
    EXPECT_EQ(seen.size(), 14u);
}

TEST_F(GeneratorTest, TheMonetisationTypeDecidesHowManySlotsWaitForAnAd) {
    // Sets the generator's inputs, draws a cycle and counts the slots whose base access is by
    // reward. The state defaults to completed, so ordinary cycles are drawn unless a caller asks
    // for the super event.
    const auto gatedAt = [this](LocationId at, int cycles,
                                SuperEventState state = SuperEventState::completed) {
        location = at;
        Data().superEventState = state;
        Data().realCompletedGameCycles = cycles;
        NextCycle();
        return std::ranges::count(Data().currentState.activeEvents, EventAccessType::reward,
                                  &UserData::EventCurrentStateData::BaseAccessType);
    };
    using enum MonetizationType;
    const struct {
        MonetizationType type;
        // The first two columns are the Avenue after 4 and 5 finished cycles, the third the Suburb
        // after 5. AdsPriorityInter shows why both are needed: one gated slot on the even count
        // and none on the odd.
        int avenueEven, avenueOdd, elsewhere;
    } cases[] = {
        {Unknown, 1, 1, 1},         {AdsPriority, 1, 1, 2},      {SubPriority, 1, 1, 1},
        {CustomPriority2, 1, 1, 2}, {AdsPriorityInter, 1, 0, 1}, {AdsPriorityReward, 2, 2, 1},
        {NoAds, 0, 0, 0},           {TeacherApproved, 0, 0, 0},  {CustomPriority1, 0, 0, 0},
    };
    Start();
    for (const auto& [type, avenueEven, avenueOdd, elsewhere] : cases) {
        SCOPED_TRACE(NameOf(type));
        terms.type = type;
        EXPECT_EQ(gatedAt(LocationId::Avenue, 4), avenueEven);
        EXPECT_EQ(gatedAt(LocationId::Avenue, 5), avenueOdd);
        EXPECT_EQ(gatedAt(LocationId::Suburb, 5), elsewhere);
        // While the super event is at its start no slot waits for an ad, whatever the type.
        EXPECT_EQ(gatedAt(LocationId::Docks, 0, SuperEventState::start), 0);
    }
}

} // namespace
} // namespace wisp
