/*
 * Presses buttons on a stage and checks what they play, what they call and how they pulse. Sounds
 * and actions go into one shared string, so a single comparison covers both which of them happened
 * and in what order. The pulse tests sample the scale frame by frame instead, because a peak
 * between two waits would be missed.
 */
#include "engine/base/ContentError.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/ui/buttons/PulseObject.h"
#include "framework/ui/buttons/UniversalButton.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

struct HeardSounds : ISoundManager {
    std::string heard;

    void PlaySfx(std::string_view key, std::string_view, Callback<>, bool, bool) override {
        heard.append(key).append(" ");
    }
    void StopSound(SoundKeyType, std::string_view, float) override {}
    void ChangeSoundVolume(SoundKeyType, std::string_view, float, float) override {}
};

class Buttons : public testing::Test {
protected:
    Buttons() {
        stage.GetWorld().AppServices().Bind<HeardSounds>().As<ISoundManager>();
        stage.Load(R"({ "components": { "Camera": {} } })");
    }

    Object& Spawn(const std::string& components) {
        Object& object = stage.Spawn(R"({ "name": "Button", "template": "GUI/RoundButton", "components": {)" +
                                     components + "} }");
        // The pulse components are spawned without a UniversalButton, and then there is no action
        // to record.
        if (auto* button = object.Get<UniversalButton>())
            button->OnAction.Subscribe(button, [this] { stage.Get<HeardSounds>().heard += "action "; });
        return object;
    }
    // Empties the record as it reads it, so each check sees just what came after the last one.
    std::string Heard() { return std::exchange(stage.Get<HeardSounds>().heard, {}); }
    /// The largest scale that the object has in this time.
    float Peak(const Object& object, float seconds) {
        float peak = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * Clock::FramesPerSecond); ++frame) {
            stage.Step();
            peak = std::max(peak, object.GetTransform().LocalScale().x);
        }
        return peak;
    }

    Stage stage;
    // The centre of a screen of 1024 by 768, where the button stands when no position is given.
    const Vec2 middle{512, 384};
};

TEST_F(Buttons, OnlyATapOnAnAvailableButtonClicks) {
    auto& button = Spawn(R"("UniversalButton": {})").Require<UniversalButton>();
    stage.Tap(middle);
    EXPECT_EQ(Heard(), "ui_click action ");
    stage.Drag(middle, middle + Vec2(200, 0), 0.1f);
    EXPECT_EQ(Heard(), "");

    button.SetAvailability(false);
    stage.Down(middle);
    stage.Wait(0.2f);
    // An unavailable button does not even give way under the finger: its face keeps the full
    // scale.
    EXPECT_EQ(button.GetObject().Find("Face")->GetTransform().LocalScale(), Vec2(1));
    stage.Up();
    EXPECT_EQ(Heard(), "");
    // A simulated click passes over both the availability and the click sound, and runs the action
    // alone.
    button.SimulateClick();
    EXPECT_EQ(Heard(), "action ");
}

TEST_F(Buttons, AuthoredCallsRunInOrderAndAnUnknownOneIsAnError) {
    // The second call makes the button unavailable, so of the two taps below the first alone is
    // heard. The click sound is switched off and leaves no trace.
    Object& object = Spawn(R"("UniversalButton": { "touchSound": false, "action": [
        { "target": "Face", "method": "SetActive", "state": false },
        { "target": ".", "method": "SetAvailability", "state": false } ] })");
    stage.Tap(middle);
    stage.Tap(middle);
    EXPECT_EQ(Heard(), "action ");
    EXPECT_FALSE(object.Find("Face")->IsActive());

    Object& wrong = Spawn(R"("UniversalButton": { "action": [ { "target": ".", "method": "Fly" } ] })");
    // The unknown method comes to light at the click and not when the object is spawned.
    EXPECT_THROW(wrong.Require<UniversalButton>().SimulateClick(), ContentError);
}

TEST_F(Buttons, ABurstPulseRestsForTenSecondsAfterATouch) {
    const Object& object = Spawn(R"("ButtonPulse": {})");
    EXPECT_NEAR(Peak(object, 0.5f), 1.08f, 0.002);
    stage.Tap(middle);
    // The scale stays at exactly 1 for 9.8 seconds, and the next second takes in the moment when
    // the rest ends.
    EXPECT_EQ(Peak(object, 9.8f), 1);
    EXPECT_NEAR(Peak(object, 1), 1.08f, 0.002);
}

TEST_F(Buttons, ASmoothPulseSwellsAndShrinksForGood) {
    const Object& object = Spawn(R"("ButtonPulseSmooth": {})");
    stage.Wait(10);
    // After 10 seconds the pulse is at its low point and still running, as the swell to 1.05
    // shows.
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1, 0.002);
    EXPECT_NEAR(Peak(object, 1.1f), 1.05f, 0.002);
}

TEST_F(Buttons, APulseRepeatsHoldsUnderAFingerAndSettles) {
    Object& object = Spawn(R"("PulseObject": { "uiItem": ".", "finishScale": 2, "time": 0.2 })");
    // Set before the first frame, so 1.5 becomes the scale that the pulse starts from and returns
    // to.
    object.GetTransform().SetLocalScale(1.5f);
    stage.Wait(0.9f);
    stage.Down(middle);
    const float held = object.GetTransform().LocalScale().x;
    // Under the finger the scale may not grow past what it was at the moment of the touch.
    EXPECT_EQ(Peak(object, 1), held);
    stage.Up();
    EXPECT_NEAR(Peak(object, 0.5f), 2, 0.02);

    object.Require<PulseObject>().PulseStop();
    stage.Wait(0.25f);
    // Stopping leads back to the object's own 1.5 and not to 1.
    EXPECT_EQ(Peak(object, 1), 1.5f);
}

} // namespace
} // namespace wisp
