/*
 * Runs the built programs as child processes through the shell and checks what a caller sees of
 * them: the exit status and the output. RunCommand gives each run a temporary folder for its
 * input, output and data, so no run can see what another has stored. One test feeds in bad options
 * and scripts, the other compares two runs with the same seed and script.
 */
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

namespace wisp {
namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome RunCommand(const std::string& command, std::string_view input = {}) {
    const TempFolder folder;
    folder.Write("in", input);
    // `2>&1` stands after `>` so that error messages land in the same file as normal output.
    const std::string line =
        fmt::format("{0} --data-dir {1}/data <{1}/in >{1}/out 2>&1", command, folder.Path().string());
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), ReadFile(folder / "out").value()};
}

TEST(Programs, WhatCannotBeDoneGivesOneLineAndItsStatus) {
    const struct {
        const char *command, *input;
        int status;
        const char* message;
    } cases[] = {
        {"./wisp --colour", "", 2, "--colour"},
        {"./wisp --size 0x0", "", 2, "--size"},
        {"./wisp --set reachability=pigeon", "", 2, "reachability"},
        {"env SDL_VIDEODRIVER=nothing ./wisp", "", 1, "no usable display"},
        {"./wisp-drive --set nonsense=1", "", 2, "nonsense"},
        {"./wisp-drive", "wait 1\ndance\n", 1, "line 2"},
        {"./wisp-drive", "drag 1 2 3\n", 1, "a number is missing"},
        {"./wisp-drive", "tap Unicorn\n", 1, "Unicorn"},
    };
    for (const auto& [command, input, status, message] : cases) {
        SCOPED_TRACE(std::string(command) + " " + input);
        const Outcome outcome = RunCommand(command, input);
        EXPECT_EQ(outcome.status, status);
        EXPECT_THAT(outcome.output, testing::HasSubstr(message));
        // Counts line ends, so a usage text or a second complaint after the first line would fail
        // here.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST(Programs, TheSameSeedAndScriptGiveTheSameRun) {
    constexpr std::string_view Script = "monkey 60\nstate\nmonkey 60\nstate\n";
    const Outcome first = RunCommand("./wisp-drive --seed 7", Script);
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_THAT(first.output, testing::HasSubstr("\"touchables\""));
    // The two runs have different data folders, so a printed folder path would break this as well.
    EXPECT_EQ(RunCommand("./wisp-drive --seed 7", Script).output, first.output);
}

} // namespace
} // namespace wisp
