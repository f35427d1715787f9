/*
 * Lets an automatic player work through the real game and checks the progress that results over
 * many wins. A TestGame is started, a GamePlayer plays a given number of events in it and reports
 * each one won, and the tests then compare those reports with the game's services or with the
 * objects in its scenes. They cover the order of the first round, the decorations earned by
 * playing on, the tools and steps that the events contain, and progress kept from one start to the
 * next.
 */
#include "autoplay/GamePlayer.h"
#include "autoplay/StreetPlayer.h"
#include "city/progress/ILocationService.h"
#include "city/rewards/animations/BaseLocationRewardAnim.h"
#include "engine/base/TypeName.h"
#include "framework/core/ISessionService.h"
#include "framework/scenes/LevelChanger.h"
#include "repair/actions/BaseInstrumentAction.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>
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
    // The two stretches of 4 and 6 wins make ten, so ten distinct events mean that none was
    // repeated.
    EXPECT_EQ(std::set(won.begin(), won.end()).size(), 10u);
    EXPECT_EQ(game->Get<ILocationService>().GetLocationData(LocationId::Avenue)->completedGameCircles, 3);
}

TEST(CityTest, PlayingOnGoesRoundAllThreeStreetsUntilEveryDecorationStands) {
    // Ends the loop below if some decoration never appears, so that the test fails instead of
    // running on.
    constexpr int MostWins = 80;
    constexpr size_t Decorations = 15;
    TestGame game;
    const Owner watcher;
    std::set<std::string> standing, classes;
    std::multiset<EventId> won;
    GamePlayer player(game.Start());
    // Looks around whenever a level change begins. Decorations are gathered by name, so one that
    // is seen again on a later visit still counts once.
    game->Get<LevelChanger>().OnStartLoad.Subscribe(&watcher, [&] {
        for (const BaseLocationRewardAnim* decoration : game->FindAll<BaseLocationRewardAnim>())
            if (decoration->GetObject().Find("Look")->IsActive()) {
                standing.insert(decoration->Name());
                classes.insert(TypeName(typeid(*decoration)));
            }
    });

    // Plays one event at a time, so that the count of decorations is looked at after every win.
    while (standing.size() < Decorations && won.size() < MostWins)
        player.Play(1, [&](EventId event) { won.insert(event); });

    EXPECT_EQ(standing.size(), Decorations);
    EXPECT_EQ(classes.size(), 10u);
    // A second win of each closing event shows that the round begins again on all three streets.
    for (const EventId superEvent : {EventId::Loc1SuperCat, EventId::Loc2SuperFire, EventId::Loc3SuperGoods})
        EXPECT_GE(won.count(superEvent), 2u) << NameOf(superEvent);
}

TEST(CityTest, TheEventsBetweenThemUseEveryToolAndEveryKindOfStep) {
    TestGame game;
    GamePlayer player(game.Start());
    std::set<InstrumentId> tools;
    std::set<std::string> classes;
    for (const EventId event : EnumValues<EventId>()) {
        if (event == EventId::none)
            continue;
        player.Open(event);
        // The events are opened but not played, so objects that are still inactive have to be
        // included.
        for (const BaseInstrumentAction* action :
             game->FindAll<BaseInstrumentAction>(Search::IncludeInactive))
            tools.insert(action->InstrumentId());
        for (const Component* component : game->FindAll<Component>(Search::IncludeInactive))
            classes.insert(TypeName(typeid(*component)));
    }
    // The tools must match the enumeration exactly, while the classes below need only include
    // those listed, as the scenes hold other components too.
    EXPECT_THAT(tools, testing::UnorderedElementsAreArray(EnumValues<InstrumentId>()));
    EXPECT_THAT(classes,
                testing::IsSupersetOf(
                    {"Breaking", "AlternativeBreaking", "SignBreaking", "BaseInstrumentAction",
                     "DetailBindingAction", "DetailExtractionAction", "DetailPlacingAction", "CleaningAction",
                     "RustCleaningAction", "CreatingAction", "BindingAnim", "ExtractionAnim",
                     "Loc2FlowerAnim", "SuperCatMonitor", "SuperFireMonitor", "SuperStormMonitor"}));
}

TEST(CityTest, ANewPlayerWhoQuitsAfterEveryWinLosesNothing) {
    TestGame game;
    int wins = 0;
    for (int run = 0; run < 6; ++run) {
        // Starts the same game again in each run, while the count of wins goes on. Super events
        // are left out, as the total compared below does not include them.
        GamePlayer(game.Start()).Play(1, [&](EventId event) { wins += !IsSuperEvent(event); });
        // The total must cover the earlier runs as well: after a third ordinary win it is 3, and 1
        // would mean that progress was lost at a restart.
        EXPECT_EQ(game->Get<ILocationService>().TotalCompletedEventsCount(), wins);
    }
}

} // namespace wisp
