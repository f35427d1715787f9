/*
 * Checks the change from one level to another and the load screen that covers it. The fixture
 * writes the events of the changer into one list, so that their order can be compared: show,
 * start, end, hide. Scenes and load screens are written before the start that uses them. The last
 * two tests do without the fixture, one to leave the load screen out, the other to see the real
 * first scene.
 */
#include "framework/scenes/LevelChanger.h"

#include "framework/scenes/LoadscreenManager.h"
#include "support/BareGame.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

using testing::ElementsAre;

class LevelChangerTest : public testing::Test, public Owner {
protected:
    void Start() {
        // The changer exists only once the game runs, so the subscriptions follow the start, and
        // events from before it are not in the list.
        game.Start();
        Changer().OnLoadScreenShow.Subscribe(this, [this] { heard.emplace_back("show"); });
        Changer().OnLoadScreenHide.Subscribe(this, [this] { heard.emplace_back("hide"); });
        Changer().OnStartLoad.Subscribe(
            this, [this](LevelId id) { heard.push_back("to " + std::string(NameOf(id))); });
        Changer().OnEndLoad.Subscribe(
            this, [this](LevelId id) { heard.push_back("in " + std::string(NameOf(id))); });
    }
    LevelChanger& Changer() { return game->Get<LevelChanger>(); }
    bool Covered() { return game->Get<LoadscreenManager>().IsLoadScreenShowed(); }
    // A failed assertion here leaves this helper but not the test that called it.
    void Reach(LevelId level) {
        // True as soon as the level is the current one, which is before the load screen has gone.
        ASSERT_TRUE(game->WaitUntil([&] { return Changer().CurrentLevel() == level; }));
    }

    std::vector<std::string> heard;
    BareGame game;
};

TEST_F(LevelChangerTest, AChangeRunsBehindTheScreenAndASecondRequestIsDropped) {
    game.WriteScene(LevelId::Locations, R"({ "template": "Scenes/Shared/Base", "children": [
        { "name": "Again", "template": "GUI/RoundButton",
          "components": { "LevelChangerReloadSceneButton": { "withLoadScreen": false } } } ] })");
    Start();
    Changer().StartLoadLevel(LevelId::Locations, true);
    // Comes while the first change is under way and leaves no trace: it is neither queued nor
    // reported.
    Changer().StartLoadLevel(LevelId::Gameplay, false);
    Reach(LevelId::Locations);
    EXPECT_TRUE(Covered());
    // The new scene is already there, but its button cannot be touched through the load screen.
    EXPECT_FALSE(game->FindTouchable("Again"));
    game->Wait(1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("show", "to Locations", "in Locations", "hide"));

    game->Tap("Again");
    game->Wait(1);
    EXPECT_THAT(heard, ElementsAre("to Locations", "in Locations"));
    // A reload counts as a change too, so the scene left behind is the same as the one entered.
    EXPECT_EQ(Changer().PreviousScene(), LevelId::Locations);
}

TEST_F(LevelChangerTest, AChangeThatStartsWhileTheScreenWaitsToHideKeepsItUp) {
    game.WriteResource("GUI/LoadScreen.json", R"({ "children": [{ "name": "Screen", "active": false }],
        "components": { "LoadscreenManager": { "screen": "Screen", "loadScreenShowTime": 0.5 } } })");
    Start();
    Changer().StartLoadLevel(LevelId::MenuMain, true);
    Reach(LevelId::MenuMain);
    // The first change has ended but its screen has not been hidden yet. That pending hide must
    // not uncover the second change, so the list has two shows and a single hide, at the very end.
    Changer().StartLoadLevel(LevelId::MenuChoose, true);
    ASSERT_TRUE(game->WaitUntil([&] { return !Covered(); }));
    EXPECT_THAT(heard, ElementsAre("show", "to MenuMain", "in MenuMain", "show", "to MenuChoose",
                                   "in MenuChoose", "hide"));
}

TEST_F(LevelChangerTest, TheScreenKeepsItsMinimumTimeAndItsCharactersTakeTurns) {
    game.WriteResource("GUI/LoadScreen.json", R"({
        "components": { "TarnLoadscreenManager": { "screen": "Screen", "loadScreenShowTime": 0.5,
                                                   "requiredShowTimeEnabled": true, "chars": ["A", "B"] } },
        "children": [{ "name": "Screen", "active": false,
                       "children": [{ "name": "A", "active": false }, { "name": "B", "active": false }] }] })");
    Start();
    const Object& screen = game->Get<LoadscreenManager>().GetObject();
    // The characters alternate from one change to the next: A, then B, then A again.
    for (const bool first : {true, false, true}) {
        Changer().StartLoadLevel(LevelId::MenuMain, true);
        // Just short of two seconds the character is still up, and 0.2 seconds later the screen is
        // gone, so the minimum time prevails over the 0.5 set in the resource.
        game->Wait(1.9f);
        EXPECT_EQ(screen.Find("A")->IsActive(), first);
        EXPECT_EQ(screen.Find("B")->IsActive(), !first);
        game->Wait(0.2f);
        EXPECT_FALSE(Covered());
    }
}

TEST(LevelChangerAlone, WithoutALoadScreenAChangeThatAsksForOneStillEndsIt) {
    Stage stage;
    for (const LevelId level : {LevelId::MenuMain, LevelId::MenuChoose})
        stage.Write("Scenes/" + std::string(NameOf(level)) + ".json", "{}");
    Container& container = stage.GetEngine().Services();
    // Nothing but the changer is bound here, so there is no load screen that could tell it when to
    // go on.
    container.Bind<LevelChanger>();
    auto& changer = container.Resolve<LevelChanger>();
    const Owner listener;
    std::vector<std::string> heard;
    changer.OnLoadScreenShow.Subscribe(&listener, [&] { heard.emplace_back("show"); });
    changer.OnLoadScreenHide.Subscribe(&listener, [&] { heard.emplace_back("hide"); });
    changer.OnEndLoad.Subscribe(&listener, [&](LevelId id) { heard.push_back(std::string(NameOf(id))); });
    changer.StartLoadLevel(LevelId::MenuMain, true);
    stage.Wait(0.5f);
    changer.StartLoadLevel(LevelId::MenuChoose, false);
    stage.Wait(0.5f);
    // The pair of show and hide must be complete even so, or listeners would wait for a hide that
    // never comes. The second change asks for no screen and reports neither.
    EXPECT_THAT(heard, ElementsAre("show", "MenuMain", "hide", "MenuChoose"));
}

TEST(LogoScene, LeadsToTheMainMenuBehindTheLoadScreen) {
    TestGame game;
    game.Start();
    // No level is requested here: the first scene has to move on by itself.
    ASSERT_TRUE(game->WaitUntil([&] { return game->GetWorld().SceneName() == "MenuMain"; }));
    EXPECT_TRUE(game->Get<LoadscreenManager>().IsLoadScreenShowed());
    game->Wait(3);
    EXPECT_FALSE(game->Get<LoadscreenManager>().IsLoadScreenShowed());
}

} // namespace
} // namespace wisp
