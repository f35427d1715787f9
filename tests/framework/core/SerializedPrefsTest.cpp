/*
 * Checks two typed views of stored preferences against the raw keys beneath them. Each test makes
 * its own store in a temporary folder, so no value passes from one test to the other.
 */
#include "framework/core/SerializedPrefs.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Preferences.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace wisp {

namespace {

TEST(SerializedPrefs, AFlagIsAnIntegerAndItsDefaultIsNotWritten) {
    TempFolder folder;
    FileWriter writer;
    Preferences preferences(folder / "p.json", writer);
    SerializedPrefsBool flag(preferences, "FLAG", true);
    EXPECT_TRUE(flag.Value());
    EXPECT_FALSE(preferences.HasKey("FLAG"));
    flag.SetValue(false);
    EXPECT_EQ(preferences.GetInt("FLAG", -1), 0);
    // A raw 5 reads as true, and with false as the default this time, that answer cannot come from
    // the default.
    preferences.SetInt("FLAG", 5);
    EXPECT_TRUE(SerializedPrefsBool(preferences, "FLAG", false).Value());
}

TEST(SerializedPrefs, ATimeIsKeptOnTheTwelveHourClock) {
    TempFolder folder;
    FileWriter writer;
    Preferences preferences(folder / "p.json", writer);
    SerializedPrefsTime entry(preferences, "TIME", {42});
    // Midnight and noon are the edges: 00:05 is stored as 12.05 AM and 12:00 as 12.00 PM, while
    // 15:20 becomes 03.20 PM.
    for (const auto& [iso, stored] : {std::pair{"2021-11-01T15:20:07+02:00", "2021.11.01 03.20.07 PM +02:00"},
                                      {"2024-02-29T00:05:00-03:30", "2024.02.29 12.05.00 AM -03:30"},
                                      {"1969-12-31T12:00:00Z", "1969.12.31 12.00.00 PM +00:00"}}) {
        entry.SetValue(DateTime::ParseIso(iso).value());
        EXPECT_EQ(preferences.GetString("TIME"), stored);
        EXPECT_EQ(entry.Value().ToIso(), iso);
    }
    preferences.SetString("TIME", "teatime");
    EXPECT_EQ(entry.Value().seconds, 42);
}

} // namespace

} // namespace wisp
