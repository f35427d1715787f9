/*
 * Checks the log service, which sorts messages by tag, keeps them, and passes on to the console
 * those whose tag is switched on. The switches are stored in the preferences, so several tests
 * restart the game to see what is left of them. Console output is captured, and mail is checked
 * through the file in which the platform notes opened addresses.
 */
#include "framework/logging/DebugService.h"
#include "engine/storage/Preferences.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wisp {

namespace {

using testing::HasSubstr;

class DebugServiceTest : public testing::Test, public Owner {
protected:
    // Looked up at each use, because a restart replaces the service and a stored reference would
    // not survive it.
    DebugService& Service() { return game->Get<DebugService>(); }
    // Wants the tag in capitals, as the service keeps it: a message logged under Toys is found as
    // TOYS.
    LogTagHolder& Holder(std::string_view tag) {
        for (LogTagHolder* holder : Service().GetTags())
            if (holder->Tag() == tag)
                return *holder;
        throw std::runtime_error("No such tag");
    }

    // Declared before the game, so that the capture begins before it and ends after it.
    LogCapture console;
    TestGame game;
};

TEST_F(DebugServiceTest, OnlyTagsThatAreSwitchedOnReachTheConsole) {
    game.Start();
    int raw = 0, shown = 0, switched = 0;
    Service().OnRawLog.Subscribe(this, [&] { ++raw; });
    Service().OnLog.Subscribe(this, [&] { ++shown; });
    Service().OnTagHolderChanged.Subscribe(this, [&] { ++switched; });

    Service().Log("Toys", "quiet");
    Holder("TOYS").SetEnabled(true);
    Service().Log("TOYS", "loud");

    // Both messages raise the raw event, but the first came while its tag was off, so one was
    // shown. The hidden one is still kept, which is why the holder has two.
    EXPECT_EQ(std::tuple(raw, shown, switched), std::tuple(2, 1, 1));
    EXPECT_EQ(Holder("TOYS").Messages().size(), 2u);
    EXPECT_FALSE(console.Has("quiet"));
    EXPECT_TRUE(console.Has("TOYS: loud\n"));
    EXPECT_THAT(game->Get<Preferences>().GetString(DebugService::TagsPrefsName),
                HasSubstr(R"({"_enabled":true,"Tag":"TOYS"}])"));
}

TEST_F(DebugServiceTest, ASwitchSurvivesARestartAndADamagedList) {
    game.Start();
    Service().Log("Toys", "");
    Service().SetStateForAllTagHolders(true);
    game.Start();
    EXPECT_TRUE(Holder("TOYS").Enabled());

    game->Get<Preferences>().SetString(DebugService::TagsPrefsName, "[{");
    game.Start();
    // The text is new, so a match in the console can only come from this run and not from an
    // earlier one.
    Service().Log("Toys", "again");
    EXPECT_TRUE(console.Has("TOYS: again"));
}

TEST(LogMessage, IsToldInLocalTime) {
    // The time is 5 h + 309 s in UTC, which is 05:05:09, and the offset of two hours makes it
    // 07:05:09. The red of 2 lies above the range and is cut to FF.
    const LogMessage message{
        .fireTime = {5 * 3600 + 309, 2 * 3600}, .tag = "COMMON", .message = "x", .color = {2, 0, 0}};
    EXPECT_EQ(message.GetMessage(true, false), "[07:05:09]COMMON: x");
    EXPECT_EQ(message.GetMessage(false, true), "<color=#FF0000>COMMON: x</color>");
}

TEST_F(DebugServiceTest, MailsTheNewestFirstButNotFromADesktop) {
    game.Set("platform", "desktop");
    game.Start().Get<IDebugService>().SendLogs();
    EXPECT_FALSE(exists(game.Data("platform/urls.jsonl")));

    game.Set("platform", "android");
    game.Start();
    Service().Log("x", "A");
    Service().Log("y", "B&é");
    Service().Log("x", "C");
    Service().SendLogs();
    // The text must be escaped to stay one field of the address: a bare ampersand would end the
    // body, so it becomes %26, and the accented letter becomes its two UTF-8 bytes. Messages of
    // both tags are mixed by age, C, B, A.
    EXPECT_THAT(
        ReadFile(game.Data("platform/urls.jsonl")).value(),
        HasSubstr("mailto:support@example.com?subject=Log%20from%20device&body=%5B12%3A00%3A00%5DX%3A%20C%0A"
                  "%5B12%3A00%3A00%5DY%3A%20B%26%C3%A9%0A%5B12%3A00%3A00%5DX%3A%20A%0A"));
}

TEST_F(DebugServiceTest, EachTagKeepsOnlyItsLatestMessages) {
    game.Start();
    const size_t most = LogTagHolder::MostMessages;
    // Runs one past the limit, so exactly one message, number 0, has to be dropped from the front.
    for (size_t i = 0; i <= most; ++i)
        Service().Log("busy", std::to_string(i));
    Service().Log("calm", "kept");

    const auto& busy = Holder("BUSY").Messages();
    ASSERT_EQ(busy.size(), most);
    EXPECT_EQ(busy.front().message, "1");
    EXPECT_EQ(busy.back().message, std::to_string(most));
    // Numbers keep running across tags, so that the mixed log stays in order.
    EXPECT_EQ(Holder("CALM").Messages().front().number, busy.back().number + 1);
}

} // namespace

} // namespace wisp
