/*
 * Tests a writer that replaces files on a thread of its own: the order of its writes, the merging
 * of waiting requests, the delivery of outcomes and what it finishes before it ends. HeldDisk
 * makes the timing repeatable by blocking that thread inside the first write, so that a test can
 * queue more requests behind it. The tests then let it go, wait for the writer and look at the
 * disk.
 */
#include "engine/storage/FileWriter.h"
#include "engine/base/Files.h"
#include "framework/core/FileManager.h"
#include "play/mishaps/WatchedDisk.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>

namespace wisp {
namespace {

using enum WatchedDisk::Outcome;

/// Holds the writer at its first file until it is let go, and notes the files in the order written.
class HeldDisk {
public:
    explicit HeldDisk(std::string failing) : _failing(std::move(failing)) {}

    // Judge notes the name before it blocks, so once this returns the writer is inside its first
    // write and later requests have to queue.
    void WaitForTheFirst() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_order.empty(); });
    }
    // Has to be called before anything waits for the writer, which would otherwise hang. The hold
    // is not taken up again, so later writes pass straight through.
    void LetGo() {
        {
            const std::lock_guard lock(_mutex);
            _held = false;
        }
        _changed.notify_all();
    }
    std::vector<std::string> Order() {
        const std::lock_guard lock(_mutex);
        return _order;
    }

private:
    // Runs on the writer's thread. The one condition variable serves both sides: it tells the test
    // of the new name, then waits for LetGo. The wait gives up the mutex, so Order and
    // WaitForTheFirst can take it meanwhile.
    WatchedDisk::Outcome Judge(const std::filesystem::path& temporary) {
        std::unique_lock lock(_mutex);
        _order.push_back(temporary.stem().string());
        _changed.notify_all();
        _changed.wait(lock, [this] { return !_held; });
        return temporary.stem() == _failing ? ReadOnly : Written;
    }

    std::string _failing;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _order;
    bool _held = true;
    // Declared last, so that it is set up after the mutex and the list that Judge uses, and taken
    // down before them.
    WatchedDisk _disk{[this](const std::filesystem::path& temporary) { return Judge(temporary); }};
};

TEST(FileWriter, KeepsTheOrderAskedForAndLetsANewerRequestReplaceOnlyTheLastOneWaiting) {
    const TempFolder folder;
    // The disk, the owner and `heard` are declared before the writer, so they outlive it and
    // whatever it still does as it ends.
    HeldDisk disk("b");
    const Owner owner;
    std::map<std::string, std::vector<bool>> heard;
    const auto done = [&](const std::string& request) {
        return FileWriter::Done(&owner,
                                [&heard, request](bool written) { heard[request].push_back(written); });
    };
    FileWriter writer;
    writer.Replace(folder / "a", "a1", done("a1"));
    disk.WaitForTheFirst();
    // The first is under way; these wait behind it.
    for (const auto& [file, bytes] : std::initializer_list<std::pair<std::string, std::string>>{
             {"b", "b1"}, {"a", "a2"}, {"a", "a3"}, {"c", "c1"}, {"c", "c2"}})
        writer.Replace(folder / file, bytes, done(bytes));
    EXPECT_EQ(writer.Pending(folder / "a"), "a3");
    EXPECT_EQ(writer.Pending(folder / "c"), "c2");
    EXPECT_FALSE(writer.Pending(folder / "d"));
    EXPECT_FALSE(writer.IsIdle());

    disk.LetGo();
    writer.Wait();
    EXPECT_TRUE(writer.IsIdle());
    // The second "a" may not go before "b", which was asked for ahead of it.
    EXPECT_THAT(disk.Order(), testing::ElementsAre("a", "b", "a", "c"));
    // The failed write of "b" in between has not kept the later ones from the disk.
    EXPECT_EQ(ReadFile(folder / "a"), "a3");
    EXPECT_EQ(ReadFile(folder / "c"), "c2");
    EXPECT_FALSE(ReadFile(folder / "b"));

    EXPECT_TRUE(heard.empty()) << "outcomes are heard only on delivery";
    // Six requests made four writes, as "a3" took the place of "a2" and "c2" that of "c1". The
    // replaced requests still hear an outcome, and each is told exactly once.
    writer.Deliver();
    const std::map<std::string, std::vector<bool>> expected{{"a1", {true}}, {"b1", {false}}, {"a2", {true}},
                                                            {"a3", {true}}, {"c1", {true}},  {"c2", {true}}};
    EXPECT_EQ(heard, expected);
}

TEST(FileWriter, AFileManagerReadsTheBytesItAskedForBeforeTheyAreOnTheDisk) {
    const TempFolder folder;
    HeldDisk disk("");
    const Resources resources({folder / "resources"});
    FileWriter writer;
    FileManager files(folder.Path(), &resources, &writer);
    ASSERT_TRUE(files.SaveText("held", "first"));
    disk.WaitForTheFirst();
    ASSERT_TRUE(files.SaveText("held", "second"));
    ASSERT_TRUE(files.SaveBytes("empty", ""));
    // The first save is held before its file is opened, so what the file manager reads below can
    // only come from the writer.
    EXPECT_FALSE(ReadFile(folder / "AppCache/held"));
    EXPECT_TRUE(files.IsFileExists("held"));
    EXPECT_EQ(files.LoadText("held").value_or(""), "second");
    EXPECT_TRUE(files.IsFileExistAndNotEmpty("held"));
    // Must come before the next check, which waits for a write and would never return while the
    // disk is held.
    disk.LetGo();
    // An empty file is deleted, which must wait for its write.
    EXPECT_FALSE(files.IsFileExistAndNotEmpty("empty"));
    EXPECT_FALSE(std::filesystem::exists(folder / "AppCache/empty"));
    writer.Wait();
    EXPECT_EQ(files.LoadText("held").value_or(""), "second");
}

TEST(FileWriter, FinishesEverythingAskedForBeforeItEnds) {
    const TempFolder folder;
    {
        // No Wait here: the end of the block alone must bring all twenty files to the disk.
        FileWriter writer;
        for (int file = 0; file < 20; ++file)
            writer.Replace(folder / std::to_string(file), std::to_string(file));
    }
    for (int file = 0; file < 20; ++file)
        EXPECT_EQ(ReadFile(folder / std::to_string(file)), std::to_string(file));
}

} // namespace
} // namespace wisp
