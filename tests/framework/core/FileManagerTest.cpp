/*
 * Checks the file manager that keeps the game's data as Base64 text in the AppCache folder and
 * reads configurations from the resources. Saving hands the bytes to a FileWriter, so the tests
 * call Wait() before they look at the disk themselves. Loading tells a damaged file from an absent
 * one, and paths that lead out of the cache folder are refused.
 */
#include "framework/core/FileManager.h"

#include "engine/storage/FileWriter.h"
#include "framework/json/DataBind.h"
#include "framework/util/Encoding.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace wisp {

namespace {

class FileManagerTest : public testing::Test {
protected:
    TempFolder folder;
    Resources resources{{folder / "resources"}};
    FileWriter writer;
    // Declared after the resources and the writer because it is given pointers to both.
    FileManager files{folder.Path(), &resources, &writer};
    LogCapture log;
};

TEST_F(FileManagerTest, StoresIndentedJsonAsBase64InNewFolders) {
    ASSERT_TRUE(files.SaveText("a/b/empty", "{}"));
    writer.Wait();
    // "e30=" is Base64 for "{}".
    EXPECT_EQ(ReadFile(folder / "AppCache/a/b/empty"), "e30=");
    EXPECT_EQ(files.Load<DataBind>("a/b/empty").value().id, 0);

    Obsolete::FileManager older(files);
    ASSERT_TRUE(older.SaveData("UserData", DataBind{{5, "five"}}));
    // The older interface added the ".dat". The text is read back through the manager without a
    // Wait() in between.
    EXPECT_EQ(files.LoadText("UserData.dat").value(), "{\n  \"Id\": 5,\n  \"Description\": \"five\"\n}");
    EXPECT_EQ(older.LoadData<DataBind>("UserData").value().description, "five");
}

TEST_F(FileManagerTest, TellsADamagedFileFromAMissingOrEmptyOne) {
    for (const std::string& bytes :
         {std::string("not base64!"), EncryptToBase64(R"({"Id":)"), EncryptToBase64("[]")}) {
        folder.Write("AppCache/file", bytes);
        const Loaded<DataBind> loaded = files.Load<DataBind>("file");
        EXPECT_TRUE(!loaded && loaded.damaged) << bytes;
    }
    folder.Write("AppCache/empty", "");
    for (const char* name : {"missing", "empty"}) {
        const Loaded<DataBind> loaded = files.Load<DataBind>(name);
        EXPECT_TRUE(!loaded && !loaded.damaged) << name;
    }
    EXPECT_TRUE(files.IsFileExistAndNotEmpty("file"));
    EXPECT_FALSE(files.IsFileExistAndNotEmpty("empty"));
    // An empty file counts as not existing, in line with loading, which treats it like a missing
    // one.
    EXPECT_FALSE(files.IsFileExists("empty"));
}

TEST_F(FileManagerTest, RefusesPathsThatLeaveTheCacheFolder) {
    // Lies next to AppCache, one level above what the manager may touch.
    folder.Write("secret", "e30=");
    folder.Write("AppCache/a/own", "own");
    for (const std::string& path :
         {std::string("../secret"), std::string("a/../../secret"), (folder / "secret").string()}) {
        EXPECT_FALSE(files.LoadText(path)) << path;
        EXPECT_EQ(files.LoadBytes(path), "");
        EXPECT_FALSE(files.SaveBytes(path, "x"));
        EXPECT_FALSE(files.MoveFile(path, "stolen"));
        // The source is a valid file of the cache, so the move can fail only because of its
        // target.
        EXPECT_FALSE(files.MoveFile("a/own", path + "2"));
        // These two return nothing to check; the secret being unchanged after the loop is the
        // evidence.
        files.DeleteFile(path);
        files.SetAside(path);
    }
    EXPECT_EQ(ReadFile(folder / "secret"), "e30=");
}

TEST_F(FileManagerTest, ReplacesAFileWithoutWritingIntoTheOldOne) {
    ASSERT_TRUE(files.SaveBytes("file", "old"));
    writer.Wait();
    // The link shares the old file's contents. Had the manager written into that file, "new" would
    // show through the link as well.
    std::filesystem::create_hard_link(folder / "AppCache/file", folder / "link");
    ASSERT_TRUE(files.SaveBytes("file", "new"));
    writer.Wait();
    EXPECT_EQ(ReadFile(folder / "link"), "old");
    EXPECT_EQ(files.LoadBytes("file"), "new");
}

TEST_F(FileManagerTest, ReadsResourcesWithOrWithoutAnExtension) {
    folder.Write("resources/Configs/Good.json", R"({"Id": 2})");
    folder.Write("resources/Configs/Bad.json", R"({"Id": []})");
    // The extension given does not matter: even ".txt" leads to Good.json.
    for (const char* path : {"Configs/Good", "Configs/Good.json", "Configs/Good.txt"})
        EXPECT_EQ(files.LoadFromResources<DataBind>(path).value().id, 2);
    EXPECT_TRUE(Obsolete::FileManager(files).LoadConfigFromResources<DataBind>("Good", true));
    EXPECT_FALSE(files.LoadFromResources<DataBind>("Configs/Missing"));
    EXPECT_TRUE(files.LoadFromResources<DataBind>("Configs/Bad").damaged);
    // The log names both the file and the place in it that did not fit.
    EXPECT_TRUE(log.Has("Configs/Bad.json: $.Id"));
}

} // namespace

} // namespace wisp
