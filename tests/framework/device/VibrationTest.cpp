/*
 * Checks vibration from the controller, the switch and the demo down to the device. The fixture
 * itself stands in for the device and notes each call with its frame, so that a test can compare
 * order, timing and strength in one list. Strengths appear as amplitudes: 1 for light, 127 for
 * medium and 255 for heavy. The last test leaves the fixture aside and looks at the journal file
 * instead.
 */
#include "engine/device/IVibrator.h"
#include "engine/text/Label.h"
#include "framework/core/saves/SavesService.h"
#include "framework/device/vibration/SwitchVibrationStateButton.h"
#include "framework/device/vibration/VibrationController.h"
#include "framework/device/vibration/VibrationDemo.h"
#include "support/TestGame.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace wisp {

namespace {

using testing::ElementsAre;

class VibrationTest : public testing::Test, IVibrator {
protected:
    VibrationTest() {
        // The hook is set before the start and stays for later ones, so a restarted game also
        // reports to this fixture.
        game.rebind = [this](Container& container) { container.BindInstance<IVibrator>(*this); };
        game.Start();
    }

    VibrationController& Controller() { return game->Get<VibrationController>(); }

    /// Each with the frame in which it came.
    std::vector<std::string> calls;
    // Declared after the list of calls, so it is destroyed first and a call made while it shuts
    // down still has a list to go to.
    TestGame game;

private:
    void Vibrate(int milliseconds, int amplitude) override {
        calls.push_back(
            fmt::format("{}: {} ms at {}", game->GetWorld().Time().Frame(), milliseconds, amplitude));
    }
    void Cancel() override { calls.emplace_back("stop"); }
};

TEST_F(VibrationTest, ASeriesOutlastsAPulseButNotAnotherSeries) {
    Controller().Vibrate(100, VibrationImpact::Heavy, 5, 50);
    Controller().Vibrate(10, VibrationImpact::Light);
    game->Wait(0.2f);
    Controller().Vibrate(50, VibrationImpact::Medium, 2, 0);
    game->Wait(1);
    // One round of the first series is 100 + 50 ms, or 9 frames, so its second pulse comes at
    // frame 9 in spite of the light pulse between. The new series at frame 12 ends it: the pulse
    // due at 18 never comes. Rounds of 50 ms then follow 3 frames apart.
    EXPECT_THAT(calls, ElementsAre("stop", "0: 100 ms at 255", "stop", "0: 10 ms at 1", "9: 100 ms at 255",
                                   "stop", "12: 50 ms at 127", "15: 50 ms at 127"));
}

TEST_F(VibrationTest, AHapticTapHasAStrengthButNoLengthAndCannotBeStopped) {
    const auto haptics = game->GetWorld().AppServices().Create<IosVibration>();
    haptics->Vibrate(500, VibrationImpact::Heavy);
    haptics->Stop();
    // The 500 ms asked for are ignored in favour of a fixed 10, and neither call passes a stop to
    // the device.
    EXPECT_THAT(calls, ElementsAre("0: 10 ms at 255"));
}

TEST_F(VibrationTest, TheSwitchSilencesItAcrossRunsAndPulsesWhenTurnedOn) {
    constexpr std::string_view Switch = R"({
        "components": {"BoxCollider": {"size": 2}, "UIItem": {},
                       "SwitchVibrationStateButton": {"activatedSprite": ["On"], "deactivatedSprite": ["Off"]}},
        "children": [{"name": "On"}, {"name": "Off"}]})";
    // Vibration is on at first, so this click turns it off. The rest of the test runs in a second
    // start, which has to find that choice saved.
    game.Spawn(Switch).Require<SwitchVibrationStateButton>().SimulateClick();

    game.Start();
    Object& button = game.Spawn(Switch);
    game->Step();
    Controller().Vibrate(100, VibrationImpact::Heavy);
    // While switched off, even the stop that goes before a pulse is held back.
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_FALSE(button.Find("On")->IsActive());

    button.Require<SwitchVibrationStateButton>().SimulateClick();
    EXPECT_THAT(calls, ElementsAre("stop", "1: 200 ms at 127"));
    EXPECT_TRUE(button.Find("On")->IsActive());
    EXPECT_FALSE(button.Find("Off")->IsActive());
}

TEST_F(VibrationTest, TheDemoClearsAFieldThatIsNoNumber) {
    Object& demo = game.Spawn(R"({
        "components": {"VibrationDemo": {"duration": "Time", "cyclesCount": "Cycles", "cycleDelay": "Delay"}},
        "children": [{"name": "Time", "components": {"Label": {"text": "30"}}},
                     {"name": "Cycles", "components": {"Label": {"text": "many"}}},
                     {"name": "Delay", "components": {"Label": {"text": "0"}}}]})");
    auto& cycles = demo.Find("Cycles")->Require<Label>();
    AuthoredCall{&demo, "Vibrate"}.Invoke();
    // A field that cannot be read also cancels the whole call: the list at the end holds the pulse
    // of the second press alone.
    EXPECT_EQ(cycles.Text(), "");

    cycles.SetText("1");
    // The value is the number of the impact, and 2 selects heavy, hence the amplitude of 255
    // below.
    AuthoredCall{.target = &demo, .method = "SetImpact", .value = 2}.Invoke();
    AuthoredCall{&demo, "Vibrate"}.Invoke();
    EXPECT_THAT(calls, ElementsAre("stop", "0: 30 ms at 255"));
}

TEST(RecordingVibrator, KeepsAJournalOnAndroidOnly) {
    TestGame game;
    // The desktop run has to come first, because a journal left by the Android run would still be
    // in the data folder.
    game.Set("platform", "desktop");
    game.Start().Get<VibrationController>().Vibrate(200, VibrationImpact::Medium);
    EXPECT_FALSE(exists(game.Data("platform/vibration.jsonl")));

    game.Set("platform", "android");
    game.Start().Get<VibrationController>().Vibrate(200, VibrationImpact::Medium);
    EXPECT_THAT(ReadFile(game.Data("platform/vibration.jsonl")).value(),
                testing::HasSubstr(R"("milliseconds":200,"amplitude":127)"));
}

} // namespace

} // namespace wisp
