/*
 * Plays the game through a driver with nothing drawn, and reports how much processor-bound time a
 * second of game time costs and how much resident memory grows between an early win and the last.
 */
#include "Bench.h"
#include "Measure.h"
#include "app/Game.h"
#include "autoplay/GamePlayer.h"
#include "drive/Driver.h"
#include "engine/base/Heap.h"

#include <fmt/core.h>

namespace wisp {
namespace {

constexpr int EarlyWins = 20;
constexpr int AllWins = 200;
constexpr double MostGrowthMiB = 5;
constexpr double LeastSpeed = 200;

/// Room that an earlier measurement has freed would hide any growth.
double TrimmedMebibytes() {
    TrimHeap();
    return ResidentMebibytes();
}

} // namespace

void MeasureLongPlay(Bench& bench) {
    Driver driver(bench.Setup());
    StartGame(driver.GetEngine());
    GamePlayer player(driver);

    double earlyMiB = 0;
    // The driver's total runs from its construction, so this marks what had gathered before play
    // began.
    const double waitedMs = driver.MillisecondsWaitedForDisk();
    const double playMs = Milliseconds(Timer::Occupied,
                                       [&] {
                                           player.Play(EarlyWins);
                                           // Read inside the timed span, so the trimming counts
                                           // towards the play time.
                                           earlyMiB = TrimmedMebibytes();
                                           player.Play(AllWins - EarlyWins);
                                       }) -
                          (driver.MillisecondsWaitedForDisk() - waitedMs);
    // The driver set this clock to StartOfTime when it was built, so the difference is game time.
    const double gameSeconds = driver.GetWorld().Time().Wall() - Driver::StartOfTime;

    Report& report = bench.GetReport();
    report.Heading(
        fmt::format("{} wins without drawing: {:.0f} times real time", AllWins, gameSeconds * 1000 / playMs));
    // Budgets are upper limits, so the least speed is turned into a cost: 200 times real time
    // allows 1000 / 200 = 5 ms a second.
    report.Add({"a second of play takes", playMs / gameSeconds, "ms", 1000 / LeastSpeed});
    report.Add({fmt::format("memory gained since win {}", EarlyWins), TrimmedMebibytes() - earlyMiB, "MiB",
                MostGrowthMiB});
}

} // namespace wisp
