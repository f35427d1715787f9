/*
 * Checks that preferences survive a restart with their types, and when and how they reach the
 * disk. Each test plays the restart by opening a second Preferences on the same path. A change is
 * flushed after a delay counted by Tick(), by an explicit Flush(), or when the object goes away.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/FileWriter.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace wisp {
namespace {

TEST(Preferences, ValuesKeepTheirTypesAcrossARestart) {
    const TempFolder folder;
    FileWriter writer;
    {
        Preferences preferences(folder / "prefs", writer);
        preferences.SetInt("wiped", 1);
        preferences.DeleteAll();
        preferences.SetInt("int", -7);
        preferences.SetFloat("whole", 2);
        preferences.SetFloat("tenth", 0.1f);
        preferences.SetString("text", "ёж \"1\"\n");
        preferences.SetString("not UTF-8", "\xff");
        preferences.SetFloat("not finite", NAN);
        preferences.SetInt("deleted", 1);
        preferences.DeleteKey("deleted");
    }
    const Preferences preferences(folder / "prefs", writer);
    EXPECT_EQ(preferences.GetInt("int"), -7);
    EXPECT_EQ(preferences.GetFloat("whole"), 2);
    EXPECT_EQ(preferences.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(preferences.GetString("text"), "ёж \"1\"\n");
    // A float stays a float even when its value is whole, so asking for an int gives the fallback.
    EXPECT_EQ(preferences.GetInt("whole", 5), 5);
    EXPECT_EQ(preferences.GetFloat("not finite", 5), 5);
    EXPECT_FALSE(preferences.HasKey("deleted"));
    EXPECT_FALSE(preferences.HasKey("wiped"));
}

TEST(Preferences, AKeyThatChangesEveryFrameReachesTheDiskWithinSecondsButNotAtOnce) {
    const TempFolder folder;
    FileWriter writer;
    Preferences preferences(folder / "prefs", writer);
    // Five seconds of frames, each with a change. If every change restarted the delay, nothing
    // would be written during the loop.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        preferences.SetInt("frame", frame);
        preferences.Tick(1 / 60.0f);
    }
    // The file may appear a while after the flush was due, so this waits for up to 30 seconds.
    for (int tries = 0; tries < 3000 && !ReadFile(folder / "prefs"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NEAR(Preferences(folder / "prefs", writer).GetInt("frame"), Preferences::FlushDelaySeconds * 60,
                2);
}

TEST(Preferences, ADamagedFileIsSetAside) {
    // The last two are valid JSON, but one is no object and the other holds a value of an
    // unsupported kind. One bad value discards the whole file, the readable "a" included.
    for (const char* text : {"", "{\"a\": 1, \"b", "[1]", R"({"a": 1, "b": {}})"}) {
        const TempFolder folder;
        FileWriter writer;
        const LogCapture log;
        folder.Write("prefs", text);
        EXPECT_FALSE(Preferences(folder / "prefs", writer).HasKey("a")) << text;
        EXPECT_EQ(ReadFile(folder / "prefs.damaged"), text);
    }
}

TEST(Preferences, AFailedFlushIsMadeUpForByTheNext) {
    const TempFolder folder;
    FileWriter writer;
    const LogCapture log;
    Preferences preferences(folder / "data/prefs", writer);
    preferences.SetInt("a", 1);
    // A plain file named "data" keeps the folder of that name from being created, so the flush has
    // to fail.
    folder.Write("data", "a file in the folder's way");
    EXPECT_FALSE(preferences.Flush());
    std::filesystem::remove(folder / "data");
    // No value was set in between, so the failed flush must have left its change marked as
    // unsaved.
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(Preferences(folder / "data/prefs", writer).GetInt("a"), 1);
}

} // namespace
} // namespace wisp
