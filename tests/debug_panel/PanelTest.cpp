/*
 * Works the debug panel inside the running game: switching it on, clearing data, changing speed,
 * running shortcuts and jumping to events or scenes. Tests press captions and then compare
 * services and visible labels with the expected effect. Some captions carry the current state, as
 * in "Speedhack: disabled", so pressing them checks that state too.
 */
#include "PanelGame.h"
#include "autoplay/GamePlayer.h"
#include "city/progress/ILocationService.h"
#include "city/progress/UserData.h"
#include "debug_panel/aids/DebugSpeedHack.h"
#include "engine/time/FrameTiming.h"
#include "framework/core/ISessionService.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {
namespace {

using PanelTest = PanelGame;

TEST_F(PanelTest, InAReleaseBuildAHoldThenATapSwitchesItOnForGood) {
    const auto openAbout = [&] {
        StartInMenu();
        game->Tap("About");
        game->Wait(1);
    };
    // A hold of 0 is a plain tap. Holding for 4.5 seconds is too short to arm the switch and 5.1
    // is enough, after which one more tap turns the panel on.
    const auto hold = [&](float seconds) {
        game->Down(game->FindTouchable("DebugSwitch").value().point);
        game->Wait(seconds);
        game->Up();
    };
    openAbout();
    hold(4.5f);
    hold(0);
    hold(5.1f);
    // Armed but not yet enabled, the panel must ignore a request to open.
    Panel().SetState(true);
    EXPECT_FALSE(IsOpen());
    // Nothing of it is updated or drawn.
    EXPECT_FALSE(Panel().GetObject().IsActive());
    hold(0);
    EXPECT_TRUE(game->FindTouchable("Debug panel"));

    // The same game starts a second time and must still offer the panel; a lone tap on the switch
    // does not turn it off.
    openAbout();
    hold(0);
    Press("Debug panel");
    EXPECT_TRUE(IsOpen());
}

TEST_F(PanelTest, ItStillClosesAfterThePreferencesAreCleared) {
    for (const std::string button : {"Clear PlayerPrefs", "Clear Cache"}) {
        StartInMenu();
        EXPECT_FALSE(Panel().Enabled());
        Panel().SetEnabled(true);
        OpenPage("Settings");
        Press(button);
        // The open panel blocks the game's input, and closing has to give it back although the
        // stored settings are gone by then.
        EXPECT_FALSE(IsInputEnabled());
        Press("Close panel");
        EXPECT_FALSE(IsOpen());
        EXPECT_TRUE(IsInputEnabled());
    }
}

TEST_F(PanelTest, ClearCacheFollowsNoLinkOutOfTheDataFolder) {
    namespace fs = std::filesystem;
    TempFolder outside;
    outside.Write("photos/keep.txt", "mine");
    StartEnabled();
    // One link lies beside the cache and one inside it: clearing must remove the links themselves
    // and leave the file they lead to.
    fs::create_directory_symlink(outside / "photos", game.Data("link"));
    fs::create_directory_symlink(outside / "photos", game.Data("AppCache/link"));
    OpenPage("Settings");
    Press("Clear Cache");
    EXPECT_FALSE(fs::exists(game.Data("AppCache")));
    EXPECT_FALSE(fs::exists(game.Data("link")));
    EXPECT_TRUE(fs::exists(outside / "photos/keep.txt"));
}

TEST_F(PanelTest, TheSpeedHackAndTheMetreWork) {
    StartEnabled();
    OpenPage("Settings");
    Press("FPS metre: disabled");
    game->Wait(2);
    EXPECT_TRUE(Shows("16.7 ms (60 fps)"));
    game->GetWorld().Shared<FrameTiming>().seconds = 0.05f;
    Press("Speedhack: disabled");
    // Two seconds of waiting must move the world clock by 10, a factor of 5. The metre reads 50.0
    // ms, the 0.05 set above, so it shows the unscaled frame.
    const double before = game->GetWorld().Time().Now();
    game->Wait(2);
    EXPECT_NEAR(game->GetWorld().Time().Now() - before, 10, 0.1);
    EXPECT_TRUE(Shows("50.0 ms (20 fps)"));
    Press("Speedhack: enabled");
    EXPECT_EQ(game->Get<DebugSpeedHack>().TimeScale(), 1);
}

TEST_F(PanelTest, ShortcutsGoOneByOneAndWithTheirScene) {
    StartEnabled();
    Owner owner;
    int runs = 0;
    IDebugGameActions& actions = Panel().GameActions();
    actions.Register(&owner, "Count", {&owner, [&] { runs += 1; }});
    actions.Register(&owner, "Count", {&owner, [&] { runs += 10; }});
    // Case matters, so "count" removes nothing. The next call drops the first of the two "Count"
    // entries and leaves the one that adds 10.
    actions.Unregister(&owner, "count");
    actions.Unregister(&owner, "Count");
    game->Step();
    Press("Count");
    EXPECT_EQ(runs, 10);
    // The owner is still alive, so it is the change of scene that takes the shortcut away.
    Load(LevelId::MenuChoose);
    EXPECT_FALSE(Shows("Count"));
}

TEST_F(PanelTest, ThePickerStartsAnEventAndWinWinsIt) {
    StartEnabled();
    // Found by its place, fourth on the page, so the test depends on the order of the items.
    Press(OpenPage("Gameplay").Items().at(3)->GetObject());
    Choose("SuperFire");
    EXPECT_FALSE(IsOpen());
    ASSERT_TRUE(game->WaitUntil([&] { return Shows("Win"); }));
    EXPECT_EQ(game->Get<ISessionService>().SelectedEvent(), EventId::Loc2SuperFire);
    EXPECT_EQ(game->Get<ISessionService>().SelectedLocation(), LocationId::Suburb);
    Press("Win");
    EXPECT_TRUE(game->WaitUntil([&] { return game->Get<PopupManager>().LastPopupId() == PopupId::Win; }));
}

TEST_F(PanelTest, CompleteCycleEndsTheStreetsCycle) {
    StartEnabled();
    OpenPage("Scenes");
    Press("Locations");
    const auto& street = *game->Get<ILocationService>().GetLocationData(LocationId::Avenue);
    // The kitten, then the first repair of a cycle of three.
    GamePlayer player(*game);
    player.Play(2);
    OpenPage("Scenes");
    Press("Locations");
    game->Wait(5);
    EXPECT_EQ(street.realCompletedGameCycles, 0);
    Press("Complete cycle");
    EXPECT_EQ(street.realCompletedGameCycles, 1);
    EXPECT_NO_THROW(player.Play(1));
}

TEST(DebugSeparatorTest, KeepsFortyCharacters) {
    TestGame game;
    game.Start();
    auto& label = game.Spawn(R"({ "template": "DebugPanel/Objects/Labels/DebugSeparatorLabel" })")
                      .Require<DebugSeparatorLabel>();
    EXPECT_EQ(label.GetString(), std::string(40, '-'));
    label.SetTitle("Other");
    // "Other" with two spaces on both sides takes 9 of the 40 characters, and the remaining 31
    // split into 15 and 16. The tags are not counted, and a title of 50 leaves no room for dashes.
    EXPECT_EQ(label.GetString(), std::string(15, '-') + "<nobr>  Other  </nobr>" + std::string(16, '-'));
    label.SetTitle(std::string(50, 'x'));
    EXPECT_EQ(label.GetString().find('-'), std::string::npos);
}

} // namespace
} // namespace wisp
