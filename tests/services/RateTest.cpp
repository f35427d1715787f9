/*
 * Plays through the ways of asking for a rating: the popup with its two faces, single buttons, the
 * in-app review and the reminder notification. The good face leads to the store and the bad one to
 * a mail, with a parental gate in between where one is bound. The tests compare opened links, sent
 * events and open popups, and start the game again where something has to be remembered. Links are
 * counted across such restarts.
 */
#include "framework/core/SessionService.h"
#include "framework/ui/InputBlockManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "services/EmptyScene.h"
#include "services/FixedMonetization.h"
#include "services/feedback/FeedbackController.h"
#include "services/gate/NumericParentalControl.h"
#include "services/gate/ParentalControlInstaller.h"
#include "services/rate/RateController.h"
#include "support/Journals.h"

#include <gmock/gmock.h>

namespace wisp {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* StorePage = "market://details?id=com.velmora.wisp";

class RateTest : public testing::Test {
protected:
    void Start() {
        game.Start();
        EnterEmptyScene(game);
    }
    void OpenPopup() {
        Start();
        Popups().ShowPopup(PopupId::Rate);
        game->Wait(5);
    }
    // The place is looked up once and then tapped without a pause, so the later taps land there
    // even if the button has gone. A name that can't be found throws and fails the test.
    void Tap(std::string_view name, int times = 1) {
        const Vec2 point = game->FindTouchable(name).value().point;
        while (times-- > 0)
            game->Tap(point);
        game->Wait(1);
    }
    // Turns each word of the question into its digit, so "two, seven, five" taps Digit2, Digit7
    // and Digit5. Works for the gate that asks in words, not for the one that asks for a sum.
    void PassGate() {
        const std::vector<std::string> words{"zero", "one", "two",   "three", "four",
                                             "five", "six", "seven", "eight", "nine"};
        std::istringstream question(game->Get<IParentalControl>().Question());
        for (std::string word; std::getline(question >> std::ws, word, ',');)
            game->Tap("Digit" + std::to_string(std::ranges::find(words, word) - words.begin()));
        Tap("Continue");
    }
    PopupManager& Popups() { return game->Get<PopupManager>(); }
    std::vector<std::string> Actions() { return SentEvents(game, "CR_PUSH_RATE"); }
    bool VoteWanted() { return game->Get<RateController>().IsVotingAvailibale(); }

    TestGame game;
};

TEST_F(RateTest, TheGoodFaceOpensTheStoreOnce) {
    OpenPopup();
    // An impatient triple tap must still open the store once and report one answer.
    Tap("Good", 3);
    EXPECT_THAT(OpenedUrls(game), ElementsAre(StorePage));
    EXPECT_THAT(Actions(), ElementsAre("Rate-Open", "Rate-Agree"));
    EXPECT_FALSE(Popups().IsAnyPopupsOpened());
    // A new run shows that the vote was saved and not just kept in memory.
    Start();
    EXPECT_FALSE(VoteWanted());
    EXPECT_TRUE(game->Get<FeedbackController>().FeedbackRequestSuccess());
}

TEST_F(RateTest, TheBadFaceLeadsToOneMail) {
    OpenPopup();
    Tap("Bad", 3);
    Tap("Field");
    game->Type("More ducks");
    // Gives the typed text time to reach the field before Send reads it.
    game->Wait(0.1f);
    Tap("Send", 3);
    EXPECT_THAT(OpenedUrls(game), ElementsAre(AllOf(StartsWith("mailto:support@example.com?subject=Rating"),
                                                    HasSubstr("&body=More%20ducks"))));
    EXPECT_THAT(Actions(), ElementsAre("Rate-Open", "Rate-Refuse"));
    EXPECT_FALSE(Popups().IsAnyPopupsOpened());
    // Unlike the good face, a complaint does not settle the vote, so the game may ask again.
    EXPECT_TRUE(VoteWanted());
}

TEST_F(RateTest, ClosingUnansweredIsConfirmed) {
    OpenPopup();
    Tap("Close");
    // Close first brings a question, and going back from it returns to the same rating popup.
    Tap("Go back");
    EXPECT_EQ(Popups().LastPopupId(), PopupId::Rate);
    Tap("Close");
    Tap("Yes, close");
    EXPECT_FALSE(Popups().IsAnyPopupsOpened());
    // Close was tapped twice, but the refusal is reported once, when the closing is confirmed.
    EXPECT_THAT(Actions(), ElementsAre("Rate-Open", "Rate-Refuse"));
}

TEST_F(RateTest, TheGateClosesFirstAndThenTheRatePopup) {
    game.rebind = [](Container& container) {
        container.Bind<FixedMonetization>().As<IMonetizationController>();
        ParentalControlInstaller::Install<NumericParentalControl>(container);
    };
    OpenPopup();
    Tap("Good");
    // Closes the gate and not the rating popup below it, which is why the good face can be tapped
    // again.
    Tap("Close");
    EXPECT_THAT(OpenedUrls(game), IsEmpty());
    Tap("Good");
    PassGate();
    EXPECT_THAT(OpenedUrls(game), ElementsAre(StorePage));
    // After the pass both popups are gone: first the gate, then the rating popup that opened it.
    EXPECT_FALSE(Popups().IsAnyPopupsOpened());
}

TEST_F(RateTest, EachButtonOpensOneLinkOrElseTheLostInternetPopup) {
    // The expected total over all restarts, since the journal is not emptied by Start.
    size_t opened = 0;
    for (const std::string button :
         {R"("RateButton": {})", R"("CommonRateButton": {})", R"("BaseFeedbackButton": {})",
          R"("CustomPopupFeedbackButton": {"customLostInternetPopupId": "LostInternet"})"})
        for (const bool online : {false, true}) {
            game.Set("reachability", online ? "local" : "none");
            Start();
            game.Spawn(R"({"name": "Button", "template": "GUI/RoundButton", "components": {)" + button +
                       "}}");
            Tap("Button");
            // Adds 1 online and 0 offline, so the totals run 0, 1 for the first button and 1, 2
            // for the second. The macro evaluates its arguments once, which keeps the sum right.
            EXPECT_EQ(OpenedUrls(game).size(), opened += online) << button;
            // Online the link alone must appear, offline the popup alone.
            EXPECT_EQ(Popups().OpenedPopupIds(),
                      online ? std::vector<PopupId>() : std::vector{PopupId::LostInternet});
        }
}

TEST_F(RateTest, TheInAppReviewFallsBackOnTheStoreUnlessItsSheetShows) {
    game.rebind = [](Container& container) { RateInstaller::Install(container, true); };
    size_t opened = 0;
    for (const std::string script : {"succeed", "skip", "fail", "silent"}) {
        game.Set("review", script);
        Start();
        // Made anew for each script, because every Start brings a new Input.
        const InputBlockManager input(&game->Get<Input>());
        game->Get<RateController>().RateNow();
        // The second request comes while the first is still under way and must not open another
        // link.
        game->Get<RateController>().RateNow();
        EXPECT_FALSE(input.IsInputEnabled());
        // Long enough for the silent script too, where no reply comes and the controller has to
        // give up by itself and unblock the input.
        game->Wait(6);
        EXPECT_TRUE(input.IsInputEnabled());
        // The comparison binds tighter than the assignment, so it adds 0 for "succeed" and 1 for
        // each of the others: 0, 1, 2, 3.
        EXPECT_EQ(OpenedUrls(game).size(), opened += script != "succeed") << script;
    }
}

TEST_F(RateTest, ARunKnowsThatTheRateReminderOpenedIt) {
    Start();
    EXPECT_FALSE(game->Get<RateController>().GetOpenedWithRateByPush());
    game->Get<RateController>().CreateRatePush("Wisp", "Do you like it?", {});
    // The id of the notification created just above, which is the first one in this test. It has
    // to exist before the start that it is said to have caused.
    game.Set("tappedNotification", "1");
    Start();
    EXPECT_TRUE(game->Get<SessionService>().NeedToShowRateByPush());
}

} // namespace

} // namespace wisp
