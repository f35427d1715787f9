/*
 * Checks who gets a press of the back key. The order tried is advert, overlay screen, load screen,
 * blocked input, popup and at last the back button of the scene, and a press used by one must not
 * reach the next. The second test follows the quit dialog of the main menu through refusal,
 * dismissal and consent.
 */
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/input/UIItem.h"
#include "framework/neighbours/IBackButtonListiner.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/neighbours/IVelmoraScreens.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/scenes/back/BackButtonController.h"
#include "framework/ui/popups/PopupManager.h"
#include "support/BareGame.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

// Plays both kinds of taker at once. Being asked to close clears the flag, so a flag that has gone
// false shows where the press went.
struct Overlays : IBackButtonListiner, IVelmoraScreens {
    bool ActivateForBackButton() const override { return ad; }
    void BackButtonClick() override { ad = false; }
    bool IsAnyScreenOpened() const override { return screen; }
    void CloseLastScreen() override { screen = false; }

    bool ad = false;
    bool screen = false;
};

TEST(BackKey, EachPressGoesToTheFrontmostTakerAlone) {
    // Declared before the game, whose container and events refer to it, so that it outlives them.
    Overlays overlays;
    Owner owner;
    BareGame game;
    game.rebind = [&](Container& container) {
        // The second interface is bound under an id, by which the back key controller finds the
        // advert.
        container.BindInstance(overlays).As<IVelmoraScreens>().As<IBackButtonListiner>(
            BackButtonController::CrosspromoAdViewId);
    };
    game.WriteScene(LevelId::MenuMain, R"({ "template": "Scenes/Shared/Base",
        "components": { "BackButtonInstaller": { "backButton": "Back", "closeAppButton": "Quit" } },
        "children": [{ "name": "Back", "components": { "UIItem": {} } },
                     { "name": "Quit", "components": { "UIItem": {}, "CloseAppButton": {} } }] })");
    game.Start();
    game->Get<LevelChanger>().StartLoadLevel(LevelId::MenuMain, true);
    ASSERT_TRUE(game->WaitUntil([&] { return game->GetWorld().SceneName() == "MenuMain"; }));
    int clicks = 0;
    // The first item found is the button named Back, which comes before Quit in the scene.
    game->Find<UIItem>()->OnClick.Subscribe(&owner, [&] { ++clicks; });

    overlays.ad = overlays.screen = true;
    game->Back();
    EXPECT_FALSE(overlays.ad);
    EXPECT_TRUE(overlays.screen);
    game->Back();
    EXPECT_FALSE(overlays.screen);
    // The level has been reached but the load screen still covers it, so the press is swallowed.
    game->Back();
    EXPECT_EQ(clicks, 0) << "behind the load screen";

    // Gives the load screen time to go, so that from here on the block alone can hold back the
    // press.
    game->Wait(1);
    game->Get<Input>().Block(owner);
    game->Back();
    game->Get<Input>().Unblock(owner);
    EXPECT_EQ(clicks, 0) << "while input is blocked";

    PopupManager& popups = game->Get<PopupManager>();
    popups.ShowPopup(PopupId::LostInternet);
    game->Wait(2);
    game->Back();
    game->Wait(1);
    EXPECT_FALSE(popups.IsAnyPopupsOpened());
    EXPECT_EQ(clicks, 0);

    // With nothing left in front, the press counts as a click on the scene's own button, and no
    // quit dialog opens.
    game->Back();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(game->Labels(), testing::IsEmpty());
}

TEST(BackKey, InTheMainMenuAsksBeforeQuitting) {
    TestGame game;
    game.Start();
    ASSERT_TRUE(game->WaitUntil([&] { return game->GetWorld().SceneName() == "MenuMain"; }));
    game->Wait(3);
    const auto& texts = game->Get<ILocalizationController>();
    const std::string yes = texts.GetText("Common.Allert.CloseApp.Yes");

    game->Back();
    game->Tap(texts.GetText("Common.Allert.CloseApp.No"));
    // After a refusal the dialog must be ready to open again.
    game->Back();
    EXPECT_TRUE(game->FindTouchable(yes));
    game->Back();
    EXPECT_FALSE(game->FindTouchable(yes)) << "the press that dismisses the dialog does not ask again";
    // Dismissing the dialog with the key counts as a refusal, so the app is still running and the
    // next press asks anew.
    EXPECT_FALSE(game->Get<Application>().IsQuitting());

    game->Back();
    game->Tap(yes);
    EXPECT_TRUE(game->Get<Application>().IsQuitting());
}

} // namespace
} // namespace wisp
