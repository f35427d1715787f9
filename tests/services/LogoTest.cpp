/*
 * Starts the game under different bindings, settings and scene resources and checks what holds the
 * logo back before the menu: consent, terms, the age keypad or an authored loader. Each test
 * prepares these before Start, because the container and the first scene are made there. A further
 * Start on the same TestGame is a new run that keeps what the earlier one saved.
 */
#include "ads/consent/IAskForConsent.h"
#include "framework/core/saves/SavesService.h"
#include "kova/monetization/ContentServices.h"
#include "services/logo/WindowVerifyAge.h"
#include "support/Journals.h"

#include <gmock/gmock.h>

namespace wisp {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

bool ReachesMenu(TestGame& game) {
    return game->WaitUntil([&] { return game->GetWorld().SceneName() == "MenuMain"; }, 6);
}

TEST(Logo, TheTermsShowUntilTheyAreAcceptedButNeverInPremium) {
    TestGame game;
    game.skipTerms = false;
    game.rebind = [](Container& container) { container.Bind<PremiumContentService>().As<IContentService>(); };
    game.Start();
    EXPECT_TRUE(ReachesMenu(game));

    game.rebind = {};
    // Two runs, because having merely seen the terms must not count as accepting them.
    for (int run = 0; run < 2; ++run) {
        game.Start();
        ASSERT_FALSE(ReachesMenu(game));
    }
    EXPECT_THAT(game->Labels(), Not(Contains("Made by Velmora")));
    game->Tap("TermsLink");
    EXPECT_THAT(OpenedUrls(game), ElementsAre("https://www.example.com/terms-of-use.html"));
    game->Tap("Accept");
    EXPECT_THAT(game->Labels(), Contains("I agree"));
    EXPECT_TRUE(ReachesMenu(game));

    // No tap this time: the acceptance has to survive into the next run.
    game.Start();
    EXPECT_TRUE(ReachesMenu(game));
}

TEST(Logo, AMissingConsentIsAskedForBeforeTheTerms) {
    struct Unanswered : IAskForConsent {
        bool ConsentExists() const override { return answer.has_value(); }
        bool ConsentResult() const override { return answer.value_or(false); }
        void SetConsentResult(bool result) override { answer = result; }
        void ClearValues() override { answer.reset(); }
        // Empty means not asked yet. False is a refusal, which still counts as an existing answer,
        // so the question is not repeated.
        std::optional<bool> answer;
    };
    for (const bool agrees : {true, false}) {
        TestGame game;
        game.skipTerms = false;
        game.rebind = [](Container& container) { container.Bind<Unanswered>().As<IAskForConsent>(); };
        game.Start().Wait(4);
        EXPECT_FALSE(game->FindTouchable("Continue"));
        game->Tap(agrees ? "Agree" : "Disagree");
        EXPECT_EQ(game->Get<Unanswered>().answer, agrees);
        EXPECT_THAT(game->Labels(), Contains(testing::StartsWith(agrees ? "Thank you" : "Of course")));
        game->Tap("Continue");
        // Either answer leads on to the terms; a refusal does not end the start-up.
        EXPECT_FALSE(game->FindTouchable("Continue"));
        EXPECT_TRUE(game->FindTouchable("Accept"));
    }
}

TEST(Logo, TheKeypadTakesAnAgeOfTwoDigits) {
    TestGame game;
    game.WriteResource("Scenes/Logo.json",
                       R"({"template": "Scenes/Shared/Base", "children": [{"template": "Logo/Age"}]})");
    game.Start();
    WindowVerifyAge& window = *game->Find<WindowVerifyAge>();
    EXPECT_FALSE(window.NeedToShow());
    window.Show(false);
    game->Tap("Digit9");
    game->Tap("Reset");
    // With the 9 wiped there is nothing left to reset or to accept, so neither button reacts.
    EXPECT_FALSE(game->FindTouchable("Reset") || game->FindTouchable("Accept"));
    // The leading 0 is dropped, 3 and 5 fill both places and the 7 no longer fits, which leaves
    // 35.
    for (const char* key : {"Digit0", "Digit3", "Digit5", "Digit7", "Accept"})
        game->Tap(key);
    EXPECT_EQ(game->Get<SavesService>().UserInfo().Age(), 35);
    EXPECT_TRUE(window.WasShowed());
}

TEST(Logo, TheAuthoredLoaderLeavesForItsOwnScene) {
    TestGame game;
    // The next level differs from the MenuMain that an ordinary start reaches, so a loader that
    // ignored its authored field would fail here.
    game.WriteResource("Scenes/Logo.json", R"({"template": "Scenes/Shared/Base", "components": {
        "LogoController": {"windows": ["Animation"]},
        "LogoCompleteLoader": {"logoController": ".", "nextLevel": "MenuChoose", "withLoadScreen": false}},
        "children": [{"template": "Logo/Animation"}]})");
    game.Start().Wait(4);
    EXPECT_EQ(game->GetWorld().SceneName(), "MenuChoose");
}

} // namespace

} // namespace wisp
