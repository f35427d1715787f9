/*
 * Checks that a journal keeps its lines whole, both when it outgrows its cap and after a write was
 * torn.
 */
#include "engine/storage/Journal.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace wisp {
namespace {

TEST(Journal, StaysUnderItsCapByDroppingTheOldestWholeLines) {
    const TempFolder folder;
    Journal journal(folder / "platform/log.jsonl", 24);
    // Each line takes 4 bytes, so six fill the cap of 24 and the seventh exceeds it. What remains
    // is 12 bytes, half the cap.
    for (int number = 100; number <= 106; ++number)
        journal.Append(number);
    EXPECT_EQ(ReadFile(folder / "platform/log.jsonl"), "104\n105\n106\n");
}

TEST(Journal, ALineTornByAKillDoesNotSpoilTheNext) {
    const TempFolder folder;
    folder.Write("log.jsonl", "1\n{\"na");
    // The torn line lacks its newline, so one goes in before the new record.
    Journal(folder / "log.jsonl").Append({{"name", "a\nb"}});
    EXPECT_EQ(ReadFile(folder / "log.jsonl"), "1\n{\"na\n{\"name\":\"a\\nb\"}\n");
}

} // namespace
} // namespace wisp
