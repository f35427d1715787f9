/*
 * Checks the file helpers against a failed write, repeated damage and paths that climb out of
 * their folder.
 */
#include "engine/base/Files.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace wisp {
namespace {

TEST(Files, AWriteThatFailsHalfWayKeepsTheOldFileAndIsLogged) {
    const TempFolder folder;
    folder.Write("deep/save", "old");
    const LogCapture log;

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The hard limit keeps its old value, because an ordinary process could not raise it again
    // afterwards.
    const rlimit tiny{8, before.rlim_max};
    // By default this signal ends the process; ignored, it lets the write of 21 bytes fail at the
    // limit of 8.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = ReplaceFile(folder / "deep/save", "more than eight bytes");
    // The limit holds for the whole process, so it is lifted before the checks.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(folder / "deep/save"), "old");
    EXPECT_FALSE(std::filesystem::exists(folder / "deep/save.tmp"));
    EXPECT_TRUE(log.Has("deep/save"));
}

TEST(Files, SettingAsideNeverOverwritesAnEarlierDamagedFile) {
    const TempFolder folder;
    const LogCapture log;
    for (const char* bytes : {"first", "second"}) {
        folder.Write("save", bytes);
        EXPECT_TRUE(SetFileAside(folder / "save"));
    }
    EXPECT_EQ(ReadFile(folder / "save"), std::nullopt);
    EXPECT_EQ(ReadFile(folder / "save.damaged"), "first");
    EXPECT_EQ(ReadFile(folder / "save.damaged2"), "second");
}

TEST(Files, PathsThatLeaveTheirFolderAreRecognised) {
    // A path may go up as long as it does not climb above its start, and "..a" is an ordinary
    // name.
    for (const char* path : {"a", "a/b.json", "a/../b", "..a"})
        EXPECT_TRUE(StaysInsideFolder(path)) << path;
    for (const char* path : {"/etc/passwd", "..", "../a", "a/../../b"})
        EXPECT_FALSE(StaysInsideFolder(path)) << path;
}

} // namespace
} // namespace wisp
