/*
 * Checks how the player's saves are loaded, upgraded, changed and stored across launches. The
 * tests plant files and preferences in a TestGame's data folder, start the game and compare what
 * the services report with what Saves.dat holds. Starting the same game again plays the next
 * launch, since its data folder stays. Older file names, marks and preference keys are taken over
 * once and do not override newer data.
 */
#include "framework/core/saves/SavesService.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Preferences.h"
#include "framework/core/FileManager.h"
#include "framework/core/SessionService.h"
#include "framework/neighbours/IRateByPush.h"
#include "framework/util/Encoding.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace wisp {

namespace {

class SavesServiceTest : public testing::Test {
protected:
    void WriteSaves(const std::string& name, std::string_view json) {
        game.WriteData("AppCache/" + name, EncryptToBase64(json));
    }
    void SetPreference(std::string_view key, int value) {
        FileWriter writer;
        // The temporary ends with this statement and thereby stores the value, so a game started
        // afterwards finds it.
        Preferences(game.Data("preferences.json"), writer).SetInt(key, value);
    }
    SavesData Stored() { return game->Get<FileManager>().Load<SavesData>("Saves.dat").value(); }
    SavesService& Saves() { return game->Get<SavesService>(); }
    bool StartsAsFirstLaunch() { return game.Start().Get<SessionService>().IsFirstLaunch(); }

    // Declared before the game, so it still captures what the game logs while shutting down.
    LogCapture log;
    TestGame game;
};

TEST_F(SavesServiceTest, OnlyTheFirstRunIsAFirstLaunch) {
    EXPECT_TRUE(StartsAsFirstLaunch());
    // The first launch has already left its mark, in AppFlagsData. The outer AppStarted is the
    // older mark and stays false.
    EXPECT_EQ(ToJsonText(Stored()),
              R"({"UserInfoData":{"Age":null,"UserId":"","Email":"","Country":""},)"
              R"("UserSettingsData":{"VibrationEnabled":true},"AppFlagsData":{"AppStarted":true},)"
              R"("AnalyticsData":null,"TrafficSource":"organic","AppStarted":false})");
    EXPECT_FALSE(StartsAsFirstLaunch());
}

TEST_F(SavesServiceTest, TheMarksOfOlderVersionsCountAsStarted) {
    WriteSaves("Saves.dat", R"({"AppStarted": true})");
    EXPECT_FALSE(StartsAsFirstLaunch());

    // The game has to be closed before its files are replaced. The empty record then removes the
    // first mark, so that the preference is tested by itself.
    game.Quit();
    WriteSaves("Saves.dat", "{}");
    // The key's presence is what counts, since even a value of 0 marks the game as started.
    SetPreference("APP_FIRST_LAUNCH", 0);
    EXPECT_FALSE(StartsAsFirstLaunch());
}

TEST_F(SavesServiceTest, ADamagedFileIsSetAside) {
    game.WriteData("AppCache/Saves.dat", "torn!");
    EXPECT_TRUE(StartsAsFirstLaunch());
    EXPECT_EQ(ReadFile(game.Data("AppCache/Saves.dat.damaged")), "torn!");
    // The new file replaces the damaged one and already carries the mark of this launch.
    EXPECT_TRUE(Stored().appFlagsData.value().appStarted);
}

TEST_F(SavesServiceTest, TheOlderNameIsTakenOverButNeverOverwrites) {
    WriteSaves("Saves", R"({"TrafficSource": "first"})");
    game.Start();
    EXPECT_EQ(Saves().TrafficSource(), "first");
    EXPECT_FALSE(exists(game.Data("AppCache/Saves")));

    // By now Saves.dat exists, so the older name is no longer taken over.
    WriteSaves("Saves", R"({"TrafficSource": "stale"})");
    game.Start();
    EXPECT_EQ(Saves().TrafficSource(), "first");
}

TEST_F(SavesServiceTest, AnAgeInThePreferencesMovesIntoTheFileAtOnce) {
    WriteSaves("Saves.dat", R"({"UserInfoData": {}, "AppStarted": true})");
    SetPreference("USER_AGE", 7);
    // It goes once the file holds the age, which the next frame hears of.
    game.Start().Step();
    EXPECT_FALSE(game->Get<Preferences>().HasKey("USER_AGE"));
    EXPECT_EQ(Stored().userInfoData.value().age, 7);

    // The file already has an age, so this one is not moved: the key stays and 7 remains in force.
    game->Get<Preferences>().SetInt("USER_AGE", 9);
    EXPECT_TRUE(game.Start().Get<Preferences>().HasKey("USER_AGE"));
    EXPECT_EQ(Saves().UserInfo().Age(), 7);
}

TEST_F(SavesServiceTest, ChangesAreInTheFileBeforeTheyAreAnnounced) {
    game.Start();
    Owner listener;
    std::optional<int> storedAge;
    // Reads the file from inside the notification, so it sees 40 only if storing came first.
    Saves().UserInfo().OnAgeUpdate.Subscribe(&listener, [&] { storedAge = Stored().userInfoData->age; });
    Saves().UserInfo().SetAge(40);
    EXPECT_EQ(storedAge, 40);
    EXPECT_TRUE(Saves().UserInfo().IsUnderConsentAge());
    Saves().UserInfo().SetCountry("IS");
    EXPECT_EQ(Stored().userInfoData->country, "IS");
}

TEST_F(SavesServiceTest, AFunnelEventIsDueOnceInEachCycle) {
    game.Start();
    EXPECT_TRUE(Saves().CheckFunnelsEvent("X", 0));
    // Due again because 2 is higher than the cycle last reported for "X".
    EXPECT_TRUE(Saves().CheckFunnelsEvent("X", 2));
    // The refusals after this restart show that the reported cycle was stored. Cycle 1 is refused
    // as well, being lower than 2, while "Y" is counted separately.
    game.Start();
    EXPECT_FALSE(Saves().CheckFunnelsEvent("X", 2));
    EXPECT_FALSE(Saves().CheckFunnelsEvent("X", 1));
    EXPECT_TRUE(Saves().CheckFunnelsEvent("Y", 1));
}

TEST_F(SavesServiceTest, ADerivedServiceStoresAndUpgradesItsOwnRecord) {
    struct VersionedData : AbstractSavesData {
        void Map(JsonRecord& json) {
            // The base's fields have to be mapped too, or the traffic source and the rest would be
            // missing from the record.
            AbstractSavesData::Map(json);
            json("Version", version);
        }
        int version = 0;
    };
    struct VersionedSaves : AbstractSavesService<VersionedData> {
        VersionedData LoadDefault() override { return {{}, 5}; }
        // Passes on the common part of the old record and raises the version by one.
        VersionedData ProcessingSaves(VersionedData data) override { return {data, data.version + 1}; }
    };
    FileManager& files = game.Start().Get<FileManager>();
    // The game's own service has written this file at the start. It has to go so that the first
    // round begins with LoadDefault().
    files.DeleteFile("Saves.dat");
    // The first round finds no file and stores the default 5 without an upgrade. The second loads
    // that 5 and upgrades it to 6.
    for (const int version : {5, 6}) {
        const auto saves = game->GetWorld().AppServices().Create<VersionedSaves>();
        saves->Initialize();
        // A change makes the service write its record, which the next line reads.
        saves->SetTrafficSource("link");
        EXPECT_EQ(files.Load<VersionedData>("Saves.dat").value().version, version);
    }
}

TEST_F(SavesServiceTest, TheRateReminderIsReportedOnce) {
    struct FromReminder : IRateByPush {
        bool GetOpenedWithRateByPush() const override { return true; }
    };
    EXPECT_FALSE(game.Start().Get<SessionService>().NeedToShowRateByPush());
    // Takes effect at the next start, when the container is set up again.
    game.rebind = [](Container& container) { container.Bind<FromReminder>().As<IRateByPush>(); };
    EXPECT_TRUE(game.Start().Get<SessionService>().NeedToShowRateByPush());
    // The first question used the reminder up, although the binding still answers true.
    EXPECT_FALSE(game->Get<SessionService>().NeedToShowRateByPush());
}

} // namespace

} // namespace wisp
