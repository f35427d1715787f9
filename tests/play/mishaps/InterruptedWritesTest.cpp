#include "autoplay/GamePlayer.h"
#include "city/progress/ILocationService.h"
#include "play/mishaps/WatchedDisk.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>

namespace wisp {
namespace {

using enum WatchedDisk::Outcome;

/// The kitten and the first cycle, which ends in a decoration.
constexpr int Wins = 4;
constexpr const char* Progress = "AppCache/UserData.dat";

/// What a kill in the middle of one write leaves behind.
struct Remains {
    std::map<std::string, std::string> files;
    /// The regular events that the child had been seen to win by then.
    int events = 0;
};

int EventsWon(Driver& driver) {
    return driver.Get<ILocationService>().TotalCompletedEventsCount();
}

/// Plays from a first start. `outcome` gets the number of each write.
std::vector<Remains> PlayAndWatch(const std::function<WatchedDisk::Outcome(size_t)>& outcome) {
    const LogCapture failedWrites;
    TestGame game;
    std::vector<Remains> all;
    std::atomic<int> events = 0;
    const WatchedDisk disk([&](const std::filesystem::path& temporary) {
        Remains& remains = all.emplace_back(Remains{.events = events});
        for (const char* file : {Progress, "AppCache/Saves.dat", "preferences.json"})
            if (const auto bytes = ReadFile(game.Data(file)))
                remains.files[file] = *bytes;
        remains.files[temporary.lexically_relative(game.Data(""))] = "half a fi";
        return outcome(all.size() - 1);
    });
    GamePlayer player(game.Start());
    for (int win = 0; win < Wins; ++win) {
        player.Play(1);
        events = EventsWon(*game);
    }
    game->Wait(10);
    game.Quit();
    return all;
}

void ExpectToPlayOn(const Remains& remains, bool toAWin) {
    TestGame game;
    for (const auto& [file, bytes] : remains.files)
        game.WriteData(file, bytes);
    GamePlayer player(game.Start());
    EXPECT_GE(EventsWon(*game), remains.events - 1);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Data("")))
        EXPECT_NE(entry.path().extension(), ".damaged");
    if (toAWin)
        player.Play(1);
}

TEST(InterruptedWrites, AKillAtAnyWriteLosesAtMostTheStepInFlight) {
    std::vector<Remains> all = PlayAndWatch([](size_t) { return Written; });
    ASSERT_GT(all.size(), 2u * Wins);
    for (size_t write = 0; write < all.size(); ++write) {
        SCOPED_TRACE(write);
        // Most writes only move a timer on; those need no whole repair to prove them.
        const auto progress = [&](size_t index) {
            const auto file = all[index].files.find(Progress);
            return file == all[index].files.end() ? "" : file->second;
        };
        ExpectToPlayOn(all[write], write == 0 || progress(write) != progress(write - 1));
    }
}

/// Between them, the runs fail every write, each with good ones around it.
constexpr size_t FailureSpacing = 3;

class FailedWrites : public testing::TestWithParam<size_t> {};

TEST_P(FailedWrites, NeitherStopTheGameNorSpoilTheNextStart) {
    const size_t first = GetParam();
    const auto all = PlayAndWatch([first](size_t write) {
        const auto failure = write % 2 == 0 ? DiskFull : ReadOnly;
        return write % FailureSpacing == first ? failure : Written;
    });
    ASSERT_GT(all.size(), 2u * Wins);
    for (size_t next = first + 1; next < all.size(); next += FailureSpacing) {
        SCOPED_TRACE(next);
        ExpectToPlayOn(all[next], next + FailureSpacing >= all.size());
    }
}

INSTANTIATE_TEST_SUITE_P(InTurn, FailedWrites, testing::Range<size_t>(0, FailureSpacing));

TEST(InterruptedWrites, AGameThatCanWriteNothingPlaysAllTheSame) {
    EXPECT_FALSE(PlayAndWatch([](size_t) { return ReadOnly; }).back().files.contains(Progress));
}

} // namespace
} // namespace wisp
