/*
 * Checks what happens to the player's progress file between one run and the next: a full file
 * survives loading and saving, an older one is filled in, and an unreadable one is kept aside
 * while play begins from the default document. The tests plant the file before the start and then
 * compare either the loaded data or the bytes on disk. Writing happens through FileWriter, which
 * must be waited for before the file is read back.
 */
#include "ProgressGame.h"
#include "engine/base/Files.h"
#include "engine/storage/FileWriter.h"
#include "support/LogCapture.h"

#include <nlohmann/json.hpp>

namespace wisp {
namespace {

using UserTest = ProgressGame;

TEST_F(UserTest, TheFileKeepsItsFormatAndAWatchedAdLastsOnlyForTheRun) {
    // The counters all have different values, 1 to 8.5, so two fields swapped in loading or saving
    // could not go unnoticed.
    const auto stored = nlohmann::json::parse(R"({ "Locations": [{
        "LocationId": "Avenue", "LocationOpened": true, "LocationVisited": true,
        "CurrentState": { "ActiveEvents": [
            { "EventId": "Loc1Odo", "EventState": "active", "EventAccessType": "reward" }] },
        "SuperEventDemoModeComplete": true, "SuperEventState": "completed",
        "CompletedGameCircles": 1, "RealCompletedGameCycles": 2, "CompletedGameEvents": 3,
        "RealCompletedGameEvents": 4, "LastTransitionCompleteGameEvents": 5, "UnlockForAdsCounter": 6 }],
        "TotalCompletedEventsCount": 7, "SuperCatStartedTime": 8.5,
        "ChooseLocationVisited": true, "ShowBannerAtStart": true })");
    StoreProgress(stored.dump());
    Start();

    UserData::EventCurrentStateData& slot = *Locations().GetEventData(EventId::Loc1Odo);
    EXPECT_EQ(slot.AccessType(), EventAccessType::reward);
    // This changes the slot in memory, but the comparison at the end still expects "reward" in the
    // file. An unlock by ad is thus gone after a restart.
    slot.SetAccessType(EventAccessType::free);
    EXPECT_EQ(slot.AccessType(), EventAccessType::free);
    game->Get<UserData::User>().Save();
    game->Get<FileWriter>().Wait();

    // Undoes what StoreProgress does, so the comparison is between parsed documents and does not
    // depend on spacing or key order.
    auto saved = nlohmann::json::parse(*DecryptFromBase64ToString(*ReadFile(game.Data(ProgressFile))));
    ASSERT_EQ(saved["Locations"].size(), 3u);
    // Saving writes all three locations, although one was stored. The two added ones are cut off
    // before comparing.
    saved["Locations"] = nlohmann::json::array({saved["Locations"][0]});
    EXPECT_EQ(saved, stored);
}

TEST_F(UserTest, AnOlderFileIsBroughtUpToDate) {
    // This file has neither RealCompletedGameCycles nor any stored rewards.
    StoreProgress(R"({ "Locations": [{ "LocationId": "Suburb", "CompletedGameCircles": 2,
        "CompletedGameEvents": 7, "RealCompletedGameEvents": 9 }] })");
    Start(LocationId::Suburb);

    // The missing cycle count is taken over from the 2 finished circles, which also earn the first
    // two decorations, "11000". The stored 9 events are kept and not replaced by the 7. Locations
    // absent from the file appear with their phones active.
    EXPECT_EQ(Data().realCompletedGameCycles, 2);
    EXPECT_EQ(Data().realCompletedGameEvents, 9);
    EXPECT_EQ(Prefs().GetString("SuburbSimpleRewards"), "11000");
    for (const LocationId added : {LocationId::Avenue, LocationId::Docks})
        EXPECT_TRUE(Locations().IsPhoneActive(added));
}

TEST_F(UserTest, AnUnreadableFileIsSetAsideAndPlayStartsFromTheStartingDocument) {
    LogCapture log;
    game.WriteResource("Settings/DefaultValues/UserData.json", R"({ "TotalCompletedEventsCount": 5 })");
    const std::string aside = std::string(ProgressFile) + ".damaged";
    // Four ways to be unreadable: empty, not decodable, valid JSON that is not an object, and JSON
    // cut off in the middle.
    for (const std::string& bytes : {std::string(), std::string("not Base64!"), EncryptToBase64("null"),
                                     EncryptToBase64(R"({ "Locations": [{ "Loca)")}) {
        // The game of the previous round has to be gone before the bytes are planted, or it could
        // save over them.
        game.Quit();
        game.WriteData(ProgressFile, bytes);
        Start();
        // Causes a save right after the recovery, which must leave the copy set aside as it was.
        Locations().SetLocationVisited(LocationId::Avenue);

        // The 5 can only come from the document written above, so it tells the starting document
        // from plain zeros.
        EXPECT_EQ(Locations().TotalCompletedEventsCount(), 5);
        EXPECT_EQ(ReadFile(game.Data(aside)), bytes);
        // Removed so that the next round has to make its own copy.
        std::filesystem::remove(game.Data(aside));
    }
}

} // namespace
} // namespace wisp
