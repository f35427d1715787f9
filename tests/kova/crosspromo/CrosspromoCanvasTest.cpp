/*
 * Drives the ads on screen as a player would, with waits, taps and the back key, and checks what
 * can be touched, whether the game's input is on, and which events are heard. Most tests go
 * through RunToMenu first, because the game blocks input while it starts and a later check of
 * InputEnabled would otherwise prove nothing. Show subscribes to the ad before showing it, so the
 * heard list begins with its "show". The waits are set just before and just after the moment at
 * which a button or a gift comes to life.
 */
#include "PromoGame.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "services/gate/ParentalControlInstaller.h"

namespace wisp {
namespace {

using namespace testing;

struct CrosspromoCanvasTest : PromoGame {
    // A failed assertion ends just this helper, and the test that called it runs on.
    void Show(AbstractCrosspromoAd& ad) {
        Hear(ad);
        ASSERT_TRUE(ad.Show());
    }
    /// Until the game itself blocks input no longer.
    void RunToMenu() {
        Run();
        ASSERT_TRUE(game->WaitUntil([this] { return CanTap("Play"); }, 20));
    }
    bool InputEnabled() { return game->Get<Input>().IsEnabled(); }
    // Finds a button by the words on it, for dialogs whose buttons are not told apart by object
    // name. It taps the first match and fails if there is none.
    void TapLabel(const std::string& text) {
        for (const Label* label : game->FindAll<Label>())
            if (label->Text() == text)
                return game->Tap(game->PixelOf(label->GetObject()));
        FAIL() << "No label says " << text;
    }
    void WaitForGift() {
        ASSERT_TRUE(game->WaitUntil([this] { return CanTap("Open"); }));
    }
};

TEST_F(CrosspromoCanvasTest, AnInterstitialHoldsTheGameAndClosesOnlyAfterThreeSeconds) {
    RunToMenu();
    Show(BackFill().Interstitial());
    // 2.8 seconds is just short of the three, and the 0.7 below brings the total to 3.5.
    game->Wait(2.8f);
    game->Back();
    EXPECT_FALSE(InputEnabled() || CanTap("Close"));
    EXPECT_THAT(heard, ElementsAre("show"));

    game->Wait(0.7f);
    EXPECT_TRUE(CanTap("Close"));
    game->Back();
    EXPECT_THAT(heard, ElementsAre("show", "hide"));
    // The same key press must not also reach the menu behind the ad.
    EXPECT_TRUE(CanTap("Play")) << "the key went no further";

    BeTeacherApproved();
    BackFill().Interstitial().Show();
    game->Wait(4);
    game->Back();
    EXPECT_FALSE(InputEnabled()) << "only the button closes it";
    game->Tap("Close");
    EXPECT_TRUE(InputEnabled());
}

TEST_F(CrosspromoCanvasTest, ABannerThatIsPausedOrHiddenTakesNoTouches) {
    RunToMenu();
    // The order matters: back-fill shows Bakery first, whose banner is a picture, then Lagoon,
    // whose banner is a video.
    for (const char* view : {"BannerImage", "BannerVideo"}) {
        BackFill().Banner().Show();
        game->Wait(3);
        // Unlike an interstitial, a banner leaves the game's input on.
        EXPECT_TRUE(CanTap(view) && InputEnabled()) << view;
        Promo().Banner().Pause(true);
        EXPECT_FALSE(CanTap(view));
        Promo().Banner().Pause(false);
        EXPECT_TRUE(CanTap(view));

        // A banner hidden during a pause must not come back when the pause ends.
        Promo().Banner().Pause(true);
        BackFill().Banner().Hide();
        Promo().Banner().Pause(false);
        EXPECT_FALSE(CanTap(view));
    }
}

TEST_F(CrosspromoCanvasTest, TheBannerKeepsToTheSafeAreaAndFitsAnUprightScreen) {
    Run();
    BackFill().Banner().Show();
    const auto areaOn = [this](Screen::Facts facts) {
        game->Get<Screen>().SetFacts(facts);
        game->Wait(0.1f);
        return game->FindTouchable("BannerImage").value().area;
    };
    // The banner's lower edge rises by 85 of the 100 pixels of inset, not by the whole of it.
    EXPECT_NEAR(areaOn({.width = 3000, .height = 2000, .insetBottom = 100}).max.y, 2000 - 85, 1);

    const Rect upright = areaOn({.width = 900, .height = 1800});
    EXPECT_NEAR(upright.max.y, 1800, 1);
    // On an upright screen the height follows the width: 15% of 900 is 135 pixels.
    EXPECT_NEAR(upright.Height(), 900 * 0.15, 1);
}

TEST_F(CrosspromoCanvasTest, ARewardedVideoPlaysThenItsGiftOpensByItselfAndClosingThatPays) {
    RunToMenu();
    Show(Featured().Rewarded());
    game->Wait(2);
    // Two seconds after the show the video stands at about 1.5, so it starts about half a second
    // late.
    EXPECT_NEAR(game->Find<VideoPlayer>()->Position(), 1.5, 0.1);
    EXPECT_THAT(game->Labels(), Contains("03"));

    WaitForGift();
    // Nobody taps the gift. It has opened after 8.2 seconds, but the back key works only a little
    // later, hence the further 0.4.
    game->Wait(8.2f);
    game->Back();
    EXPECT_FALSE(InputEnabled());
    EXPECT_THAT(game->Labels(), Contains("Dive in and meet the fish with Lulo!"));
    game->Wait(0.4f);
    game->Tap("Download");
    game->Back();
    EXPECT_THAT(heard, ElementsAre("show", "click", "hide"));
    EXPECT_THAT(OpenedUrls(game), ElementsAre(StorePage(Lagoon)));
    EXPECT_TRUE(InputEnabled());
}

TEST_F(CrosspromoCanvasTest, ARewardedVideoCanBeSkippedAfterItsCountdownWhichRunsOnWhileAway) {
    RunToMenu();
    Show(BackFill().Rewarded());
    game->Wait(1);
    // Before the countdown ends neither the key nor the button brings up the question whether to
    // leave.
    game->Back();
    game->Tap("Close");
    EXPECT_THAT(game->Labels(), Not(Contains("Continue")));

    game->SetPaused(true);
    // These ten seconds pass while the game is paused and still count, so the label has become X.
    game->Wait(10);
    game->SetPaused(false);
    EXPECT_THAT(game->Labels(), Contains("X"));
    game->Back();
    game->Wait(0.5f);
    // Going on with the video raises no event.
    TapLabel("Continue");
    game->Wait(0.5f);
    EXPECT_THAT(heard, ElementsAre("show"));

    game->Tap("Close");
    game->Wait(0.5f);
    TapLabel("Close");
    game->Wait(0.5f);
    // Leaving early is heard as "skip", not as the "hide" that follows a video seen to its end.
    EXPECT_THAT(heard, ElementsAre("show", "skip"));
    EXPECT_TRUE(InputEnabled());
}

TEST_F(CrosspromoCanvasTest, AVideoThatCannotBePlayedIsDeletedAndStillPaysAndThreeTapsOpenTheGift) {
    // Laid out as a video, with nothing to play inside.
    const std::string video("\0\0\0\x10"
                            "ftypisom\0\0\0\0"
                            "\0\0\0\x10"
                            "moov<html>\0\0",
                            32);
    // The 32 bytes are two MP4 boxes of 16, each a four-byte size, a type and filler. The length
    // is passed because the text holds zero bytes, and the literal is split after \x10 since the f
    // of ftyp would be read as another hex digit.
    server.Answer(SampleFiles::OfApp(Lagoon, "Resources/Rewarded/Rewarded_en.mp4"), {video});
    Run();
    Show(Featured().Rewarded());
    WaitForGift();
    EXPECT_FALSE(exists(Cached(Lagoon, "en/Rewarded.mp4")));

    // Three taps open the gift and the last two fall into its opening, where they must do nothing.
    for (int tap = 0; tap < 5; ++tap)
        game->Tap("Open");
    game->Wait(4.5f);
    EXPECT_THAT(heard, ElementsAre("show")) << "taps on a gift that is opening lead nowhere";
    game->Tap("Open");
    game->Tap("Close");
    EXPECT_THAT(heard, ElementsAre("show", "click", "hide"));
}

TEST_F(CrosspromoCanvasTest, TheGatePanelOpensALinkOnlyForTheRightSum) {
    game.rebind = ParentalControlInstaller::Install<MathParentalControl>;
    RunToMenu();
    BeTeacherApproved();
    Show(BackFill().Banner());
    game->Tap("BannerImage");
    EXPECT_FALSE(InputEnabled());
    game->Tap("Close");
    EXPECT_TRUE(InputEnabled());

    game->Tap("BannerImage");
    game->Tap("Answer1");
    // Read after the wrong answer, so it is the question now on the panel.
    const std::string question = game->Get<IParentalControl>().Question();
    EXPECT_THAT(game->Labels(), IsSupersetOf({question, std::string("For grown-ups")}));
    EXPECT_THAT(OpenedUrls(game), IsEmpty());

    // Adds the first and last character of the question as digits: one that begins with 3 and ends
    // with 4 gives Answer7. This holds as long as both numbers have one digit.
    game->Tap(fmt::format("Answer{}", question.front() - '0' + question.back() - '0'));
    EXPECT_THAT(OpenedUrls(game), ElementsAre(StorePage(Bakery)));
    // The banner was tapped twice, but "click" is heard once, after the right answer.
    EXPECT_THAT(heard, ElementsAre("show", "click"));
    EXPECT_TRUE(InputEnabled());
}

} // namespace
} // namespace wisp
