#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "framework/neighbours/ICrosspromoIconButton.h"
#include "framework/neighbours/IDebugPanel.h"
#include "framework/scenes/bases/AbstractFactory.h"
#include "framework/scenes/bases/AbstractGameplaySceneController.h"
#include "framework/scenes/bases/SceneCameras.h"
#include "framework/scenes/bases/SingleInstances.h"
#include "framework/scenes/bases/TemplateScene.h"
#include "support/BareGame.h"
#include "support/LogCapture.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

struct OneActionPanel : IDebugPanel, IDebugGameActions {
    IDebugGameActions& GameActions() override { return *this; }
    void SetState(bool state) override { open = state; }
    // Keeps the callback so that the test can press the action itself; Unregister empties it,
    // which shows later that the action was taken back.
    void Register(const Owner*, const std::string&, Callback<> given) override { action = given; }
    void Unregister(const Owner*, const std::string&) override { action = {}; }

    bool open = true;
    Callback<> action;
};

struct CountingIcon : Component, ICrosspromoIconButton {
    // The count is raised before it is returned, so the first question is already answered with
    // true.
    bool CheckForShow() override { return ++asked; }
    void Hide() override {}

    int asked = 0;
};
WISP_COMPONENT(CountingIcon);

struct Conductor : SceneController<Conductor> {};
struct Keeper : SingletonComponent<Keeper> {};

TEST(SceneBases, TheGameStateMovesForwardExceptFromALoss) {
    OneActionPanel panel;
    BareGame game;
    // The container gets the test's own panel, so the panel is declared before the game and
    // outlives it.
    game.rebind = [&](Container& container) { container.BindInstance(panel).As<IDebugPanel>(); };
    auto& scene = game.Start().GetWorld().SceneServices().Root().Add<AbstractGameplaySceneController>();
    std::vector<GameState> states;
    scene.OnGameStateChange.Subscribe(&scene, [&](GameState state) { states.push_back(state); });
    game->Step();

    using enum GameState;
    // Init is heard from the step above. Of these six, Gameplay, Loose and the last Gameplay get
    // through; Init would go backwards, and Win and the second Loose come when the game is already
    // lost.
    for (const GameState state : {Gameplay, Init, Loose, Win, Loose, Gameplay})
        scene.ChangeGameState(state);
    // The registered action wins the game, and the request for Gameplay after it changes nothing.
    panel.action();
    scene.ChangeGameState(Gameplay);
    EXPECT_THAT(states, testing::ElementsAre(Init, Gameplay, Loose, Gameplay, Win));
    EXPECT_FALSE(panel.open);
    EXPECT_FALSE(panel.action);
}

TEST(SceneBases, TheTemplateBindsItsPartsAndHearsTheBackKey) {
    BareGame game;
    game.WriteScene(LevelId::Logo, R"({ "template": "Scenes/Shared/Base",
        "components": {
          "SceneCameras": { "mainCamera": { "camera": "MainCamera" }, "uiCamera": { "camera": "UiCamera" },
                            "additionalCameras": [{ "id": "Map", "camera": "UiCamera" }] },
          "TemplateSceneController": {}, "CountingIcon": {}, "BaseSceneUIController": { "smallIcon": "." },
          "TemplateSceneInstaller": { "sceneCameras": ".", "sceneController": ".", "sceneUiController": "." },
          "UIItem": {}, "BackButton": { "sceneController": "." }, "BackButtonInstaller": { "backButton": "." } } })");
    game.Start();
    // One controller answers to both its own type and the abstract one, so the addresses must be
    // equal.
    EXPECT_EQ(&game->Get<TemplateSceneController>(), &game->Get<AbstractSceneController>());

    SceneCameras& cameras = game->Get<SceneCameras>();
    // The same camera is reached by its id and by its index; an unknown id or an index past the
    // end gives null.
    EXPECT_EQ(cameras.GetCamera("Map"), cameras.GetAdditionalCamera(0));
    EXPECT_EQ(cameras.GetCamera("Other"), nullptr);
    EXPECT_EQ(cameras.GetAdditionalCamera(1), nullptr);
    cameras.ZoomCamera(*cameras.GetCamera("MainCamera"), 2, 0.5f);
    // The move to 4 takes 2 seconds, so after the wait of 1 second the camera is about halfway, at
    // 2.
    cameras.MoveCamera(cameras.MainCamera(), 4, 0, 2);
    game->Wait(1);
    EXPECT_FLOAT_EQ(cameras.MainCamera().camera->Zoom(), 2);
    EXPECT_NEAR(cameras.MainCamera().GetTransform().Position().x, 2, 0.05);
    EXPECT_EQ(game->Find<CountingIcon>()->asked, 1);

    LogCapture log;
    game->Back();
    EXPECT_TRUE(log.Has("Back button click"));
}

TEST(SceneBases, ADuplicateControllerGoesAndLeavesTheInstanceStanding) {
    Stage stage;
    Object& root = stage.Load("{}");
    Conductor& first = root.CreateChild("First").Add<Conductor>();
    // A handle turns empty when its component is destroyed, so it can still be tested after the
    // step.
    const Handle second = &root.CreateChild("Second").Add<Conductor>();
    stage.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Conductor::Instance(stage.GetWorld()), &first);
    // A new scene takes the instance with it, and asking for it afterwards makes no other.
    stage.Load("{}");
    EXPECT_EQ(Conductor::Instance(stage.GetWorld()), nullptr);
}

TEST(SceneBases, ASingletonOutlivesScenesButIsNeverMadeTwice) {
    for (const bool placed : {false, true}) {
        Stage stage;
        World& world = stage.GetWorld();
        // The scene is loaded in both rounds; the flag decides only whether a Keeper is already
        // there for Instance to find.
        if (Object& root = stage.Load("{}"); placed)
            root.CreateChild("Placed").Add<Keeper>();
        const Handle keeper = Keeper::Instance(world);
        stage.Load("{}").CreateChild("Duplicate").Add<Keeper>();
        stage.Step();
        ASSERT_TRUE(keeper);
        // An instance made on demand sits on an object named after its type with a "~" in front,
        // while a placed one keeps its own object.
        EXPECT_EQ(keeper->Name(), placed ? "Placed" : "~" + TypeName(typeid(Keeper)));
        EXPECT_EQ(Keeper::GetInstanceAs<Component>(world), keeper.Get());

        keeper->GetObject().Destroy();
        stage.Step();
        // Once destroyed, the singleton is not made again on demand in this world.
        EXPECT_EQ(Keeper::Instance(world), nullptr);
    }
}

TEST(SceneBases, AFactoryGivesAProductOnlyAsWhatItIs) {
    struct IconFactory : AbstractFactory<Component, int> {
        using AbstractFactory::GetObject;
        Component* GetObject(const int&) override { return &icon; }

        CountingIcon icon;
    } factory;
    EXPECT_EQ(factory.GetObject<CountingIcon>(1), &factory.icon);
    // The factory hands out the same icon for each key, so a null here comes from the type asked
    // for and not from the key.
    EXPECT_EQ(factory.GetObject<Camera>(1), nullptr);
}

} // namespace
} // namespace wisp
