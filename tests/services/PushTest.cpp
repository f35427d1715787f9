/*
 * Follows local notifications through a device that records them instead of showing them. Pausing
 * the game schedules the reminders and resuming cancels them, while a tap on a notification during
 * a pause or before a start hands its data to the controller. The recorded notifications outlive a
 * restart, which lets a test look at what the next run cancels.
 */
#include "framework/neighbours/ILocalizationController.h"
#include "framework/ui/popups/PopupManager.h"
#include "platform/standins/RecordingNotifications.h"
#include "services/EmptyScene.h"
#include "services/push/PushController.h"
#include "support/Journals.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <set>

namespace wisp {

namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, like the wall clock and the fire times.
constexpr double Day = 24 * 60 * 60;

class PushTest : public testing::Test, public Owner {
protected:
    PushTest() { game.Start(); }

    RecordingNotifications& Device() { return game->Get<RecordingNotifications>(); }
    PushController& Pushes() { return game->Get<PushController>(); }
    // The controller returns the id as text, while the device knows notifications by number.
    int Send(const std::string& data) {
        return std::stoi(Pushes().CreateLocalPush("Title", "Body", {}, data));
    }

    TestGame game;
};

TEST_F(PushTest, EachPauseSchedulesFiveRemindersAndEachReturnCancelsThem) {
    // The second round shows that a return leaves nothing behind that would disturb the next
    // pause.
    for (int round = 0; round < 2; ++round) {
        game->SetPaused(true);
        std::vector<int> days;
        for (const auto& [id, reminder] : Device().Scheduled()) {
            days.push_back(static_cast<int>((reminder.fireTime - game->GetWorld().Time().Wall()) / Day));
            // Reads the day that was just pushed, so day 3 looks up Service.Push.Day03_var1 and
            // _var2. Either variant may have been chosen.
            const auto text = [&](int variant) {
                return game->Get<ILocalizationController>().GetText(
                    fmt::format("Service.Push.Day{:02}_var{}", days.back(), variant));
            };
            EXPECT_EQ(reminder.title, "Wisp");
            EXPECT_THAT(reminder.text, AnyOf(text(1), text(2)));
        }
        EXPECT_THAT(days, ElementsAre(1, 3, 7, 14, 21));
        game->SetPaused(false);
        EXPECT_THAT(Device().Scheduled(), IsEmpty());
    }
}

TEST_F(PushTest, TheNextRunCancelsOnlyRemindersAndKnowsWhatOpenedIt) {
    // This is no reminder, so the clean-up of the next run must leave it alone. The tapped one
    // disappears because the tap used it up.
    const int kept = Send("kept");
    game.Set("tappedNotification", std::to_string(Send("rate")));
    game->SetPaused(true);
    game.Start();
    EXPECT_THAT(Device().Scheduled(), ElementsAre(testing::Key(kept)));
    EXPECT_EQ(Pushes().AppStartNotificationData(), "rate");
    // A return that no tap brought is not one through the notification that started the run.
    std::vector<std::string> opened;
    // Subscribed after the restart, because the controller of the earlier run is gone.
    Pushes().OnRuntimePushOpened.Subscribe(this, [&](const std::string& data) { opened.push_back(data); });
    game->SetPaused(true);
    game->SetPaused(false);
    EXPECT_THAT(opened, IsEmpty());
    // It can be tapped only once.
    EXPECT_ANY_THROW(game.Start());
}

TEST_F(PushTest, ReturnsThroughNotificationsAreReportedWhenTheDataIsNew) {
    std::vector<std::string> opened;
    Pushes().OnRuntimePushOpened.Subscribe(this, [&](const std::string& data) { opened.push_back(data); });
    // The second "a" repeats the data before it and the empty string carries none, so three of the
    // five taps are reported.
    for (const char* data : {"first", "a", "a", "", "b"}) {
        game->SetPaused(true);
        // Sent and tapped during the pause, so the return that follows is the one the notification
        // brought.
        ASSERT_TRUE(Device().Tap(Send(data)));
        game->SetPaused(false);
    }
    EXPECT_THAT(opened, ElementsAre("first", "a", "b"));
}

TEST_F(PushTest, TheDebugSchedulesCoverEveryText) {
    Pushes().CreateAllPushes();
    Pushes().CreateTestPushes();
    std::set<std::string> texts;
    std::vector<long> seconds;
    for (const auto& [id, push] : Device().Scheduled()) {
        texts.insert(push.text);
        seconds.push_back(std::lround(push.fireTime - game->GetWorld().Time().Wall()));
    }
    // The 16 notifications share 11 different texts, so some texts occur more than once.
    EXPECT_EQ(texts.size(), 11);
    EXPECT_FALSE(texts.contains(""));
    // Two series in the order of their ids: ten steps of 10 seconds, then six up to 150. The times
    // are rounded because they are differences of doubles.
    EXPECT_THAT(seconds, ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 10, 30, 60, 90, 120, 150));
}

TEST_F(PushTest, ThePromptReportsEachAnswerAndCloses) {
    EnterEmptyScene(game);
    for (const char* answer : {"Submit", "Refuse"}) {
        game->Get<PopupManager>().ShowPopup(PopupId::Push);
        game->Wait(1);
        game->Tap(answer);
        game->Wait(0.5f);
        EXPECT_FALSE(game->Get<PopupManager>().IsAnyPopupsOpened());
    }
    // Both rounds belong to one run, so the journal holds each opening followed by its answer.
    EXPECT_THAT(SentEvents(game, "CR_PUSH_RATE"),
                ElementsAre("Push-Open", "Push-Agree", "Push-Open", "Push-Refuse"));
}

} // namespace

} // namespace wisp
