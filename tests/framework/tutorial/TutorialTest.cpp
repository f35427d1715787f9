/*
 * Plays a small scene with two hint targets and one wrong button, and checks when a hint appears,
 * what it says and what ends it. Time drives the hints: after about 7 seconds without action the
 * controller shows one, and taps, mistakes, breaks and popups change that wait. The tests read the
 * result through Shown, through the voice keys that were recorded, and through what can be
 * touched.
 */
#include "engine/core/Core.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/tutorial/AbstractVisualTutorialObject.h"
#include "framework/tutorial/ITutorialObject.h"
#include "framework/tutorial/TutorialController.h"
#include "framework/ui/buttons/AbstractButton.h"
#include "framework/ui/popups/PopupFactory.h"
#include "framework/ui/popups/PopupManager.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

struct TestHintTarget : AbstractButton, ITutorialObject {
    bool IsAvailable() const override { return _availability; }
    Transform& TutorialTarget() const override { return GetTransform(); }
    // Reports the tap to the tutorial as the right action, which ends the hint and restarts the
    // wait.
    void ButtonAction() override { OnTutorAction(); }
};
WISP_COMPONENT(TestHintTarget);

struct TestVisualHint : AbstractVisualTutorialObject<AbstractTutorialObjectSettings> {
    AbstractTutorialObjectSettings GetSettings() override { return {_repeatDelayTime, VisualRotationZ()}; }
};
WISP_COMPONENT(TestVisualHint);

struct HeardVoices : IVoiceManager {
    std::vector<std::string> keys;

    // Keeps just the lines spoken with the tutorial's priority, so other voices cannot upset the
    // counts.
    void PlayVoice(std::string_view key, std::string_view, Callback<>, int priority) override {
        if (priority == TutorialPriority)
            keys.emplace_back(key);
    }
    void StopCurrentVoiceAndQueue(bool) override {}
};

class Hints : public testing::Test {
protected:
    Hints() {
        // The camera stands off centre with a zoom of 1.2, so a hinted object keeps its place on
        // the screen only if both are allowed for.
        game.WriteResource("Scenes/Logo.json", R"({ "components": { "TutorialInstaller": {} }, "children": [
            { "position": [2, 1], "components": { "Camera": { "zoom": 1.2 } } },
            { "name": "First", "position": [-4, 0], "template": "GUI/RoundButton", "components": { "TestHintTarget": {},
                "VoiceTutorialObject": { "voiceSettings": { "voices": ["a", "b"] } } } },
            { "name": "Second", "template": "GUI/RoundButton", "components": { "TestHintTarget": {},
                "TestVisualHint": { "withShadow": true, "additionalObjects": ["Face"] } } },
            { "name": "Wrong", "position": [4, 0], "template": "GUI/RoundButton", "components": { "TutorialWrongActionButton": {} } } ] })");
        game.rebind = [](Container& container) { container.Bind<HeardVoices>().As<IVoiceManager>(); };
        game.Start().Step();
    }

    // Joins the names of the hints on show: an empty string means none, and two at once would give
    // a name that matches neither.
    std::string Shown() {
        std::string names;
        for (const AbstractTutorialObject* hint : game->FindAll<AbstractTutorialObject>())
            if (hint->IsShowed())
                names += hint->Name();
        return names;
    }
    std::string ShownAfter(float seconds) {
        game->Wait(seconds);
        return Shown();
    }

    TestGame game;
};

TEST_F(Hints, TheFirstIdleTargetIsHintedWithAlternatingLinesUntilTheChildActs) {
    const auto& lines = game->Get<HeardVoices>().keys;
    // Nothing at 6.8 seconds and a hint at 7.2 put the wait at about 7.
    EXPECT_EQ(ShownAfter(6.8f), "");
    EXPECT_EQ(ShownAfter(0.4f), "First");
    EXPECT_EQ(ShownAfter(21), "First");
    ASSERT_EQ(lines.size(), 3u);
    // With two voices to choose from, neighbours that differ mean that the lines take turns.
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);

    game->Tap("Second");
    EXPECT_EQ(ShownAfter(6.8f), "");
    // Switched off 6.8 seconds into a new wait, so a hint that was nearly due must not come
    // either.
    game->Get<TutorialController>().SetTutorialEnabled(false);
    EXPECT_EQ(ShownAfter(10), "");
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(Hints, AMistakeRestartsTheWaitAndTheThirdBringsAHintAtOnce) {
    game->Tap("Wrong");
    game->Wait(5);
    game->Tap("Wrong");
    // Ten seconds have passed since the first mistake, but just five since the second, which began
    // the wait anew.
    EXPECT_EQ(ShownAfter(5), "");
    game->Tap("Wrong");
    EXPECT_EQ(Shown(), "First");
}

TEST_F(Hints, ABreakOnlyPausesWhereAPopupStartsTheWaitAgain) {
    ASSERT_EQ(ShownAfter(7.2f), "First");
    game->Get<TutorialController>().BreakAction();
    // After a break the hint is back between 0.4 and 0.6 seconds later, without another wait of 7
    // seconds.
    EXPECT_EQ(ShownAfter(0.4f), "");
    EXPECT_EQ(ShownAfter(0.2f), "First");

    const auto factory = game->GetWorld().SceneServices().Create<PopupFactory>();
    factory->Initialize();
    game->Get<PopupManager>().ShowPopup(PopupId::LostInternet);
    EXPECT_EQ(ShownAfter(8), "");
    // Hints are allowed beside the open popup from here on, yet the wait runs in full before one
    // shows.
    game->Get<TutorialController>().SetEnabledWithPopups(true);
    EXPECT_EQ(ShownAfter(7.2f), "First");
}

TEST_F(Hints, AShadowLeavesOnlyTheHintedObjectToTouchAndInItsPlace) {
    // Find gives the target in First; with that one unavailable the turn passes to Second, whose
    // hint has the shadow.
    game->Find<TestHintTarget>()->SetAvailability(false);
    Object& second = game->Find<TestVisualHint>()->GetObject();
    const Vec2 pixel = game->PixelOf(second);
    ASSERT_EQ(ShownAfter(7.5f), "Second");
    EXPECT_EQ(game->PixelOf(second), pixel);
    EXPECT_FALSE(game->FindTouchable("Wrong"));

    game->Tap("Second");
    EXPECT_EQ(second.Find("Face")->GetLayer(), Layer::World);
    // The tapped object is back in its layer at once, but the shadow still blocks touches until it
    // is gone, within 0.3 seconds.
    EXPECT_FALSE(game->FindTouchable("Wrong"));
    game->Wait(0.3f);
    EXPECT_TRUE(game->FindTouchable("Wrong"));

    // A hinted object that goes ends its hint, and the next can come.
    for (const bool destroyed : {false, true}) {
        ASSERT_EQ(ShownAfter(7.5f), "Second");
        destroyed ? second.Destroy() : second.SetActive(false);
        game->Wait(0.3f);
        EXPECT_TRUE(game->FindTouchable("Wrong"));
        // The first round only switches the object off, and it must be on again to be hinted and
        // then destroyed in the second.
        if (!destroyed)
            second.SetActive(true);
    }
}

} // namespace
} // namespace wisp
