#include "autoplay/GamePlayer.h"
#include "city/progress/ILocationService.h"
#include "support/TestGame.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>

namespace wisp {
namespace {

// Here the game is a process of its own, killed for real at one replacement of a file after another while
// it plays a round: the kitten and the first cycle, which ends in a decoration.
constexpr int RoundWins = 4;

#ifdef __SANITIZE_ADDRESS__
// Each run is slower by a magnitude; every seventh replacement still meets each kind of file.
constexpr long Stride = 7;
#else
constexpr long Stride = 1;
#endif

struct Outcome {
    bool killed = false;
    /// The repairs that the game had reported as won when it died.
    int wins = 0;
};

Outcome PlayARound(const TempFolder& folder, const std::filesystem::path& data,
                   const std::string& environment) {
    folder.Write("in", fmt::format("play {}\n", RoundWins));
    const std::string line = fmt::format(
        "env LD_PRELOAD={} ASAN_OPTIONS=verify_asan_link_order=0 {} ./wisp-drive --data-dir {} <{} >{} 2>&1",
        WISP_KILLER, environment, data.string(), (folder / "in").string(), (folder / "out").string());
    const int status = std::system(line.c_str());
    const std::string output = ReadFile(folder / "out").value_or("");
    const bool killed = WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL;
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << output;
    int wins = 0;
    for (size_t at = output.find("won "); at != std::string::npos; at = output.find("won ", at + 1))
        ++wins;
    return {killed, wins};
}

long ReplacementsInARound() {
    const TempFolder folder;
    PlayARound(folder, folder / "data", fmt::format("WISP_RENAMES={}", (folder / "renames").string()));
    const std::string renames = ReadFile(folder / "renames").value_or("");
    return std::ranges::count(renames, '\n');
}

class KilledWrites : public testing::TestWithParam<bool> {};

TEST_P(KilledWrites, TheNextStartPlaysOnAndHasLostAtMostTheStepInFlight) {
    const bool afterTheRename = GetParam();
    const long replacements = ReplacementsInARound();
    ASSERT_GT(replacements, 2 * RoundWins);
    int kills = 0;
    for (long replacement = 1; replacement <= replacements; replacement += Stride) {
        SCOPED_TRACE(replacement);
        const TempFolder folder;
        TestGame game;
        const Outcome run = PlayARound(
            folder, game.Data(""),
            fmt::format("WISP_KILL_AT={}{}", replacement, afterTheRename ? " WISP_KILL_AFTER=1" : ""));
        kills += run.killed;

        GamePlayer player(game.Start());
        EXPECT_GE((*game).Get<ILocationService>().TotalCompletedEventsCount() + 1, run.wins);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Data("")))
            EXPECT_NE(entry.path().extension(), ".damaged");
        player.Play(1);
    }
    // Writes on other threads may come in another order, but most runs must have been cut short.
    EXPECT_GT(kills, replacements / Stride / 2);
}

INSTANTIATE_TEST_SUITE_P(JustBeforeOrAfterTheRename, KilledWrites, testing::Bool());

} // namespace
} // namespace wisp
