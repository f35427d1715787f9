/*
 * Runs tweens, sequences and routines on a stepped stage and checks them by the x of one object
 * and by the frames in which callbacks fire. A test starts its motion through the probe, lets
 * stage.Wait move the game on, then compares the position or the whole of marks, so a late,
 * missing or misplaced call changes the string. The expected numbers rest on 60 frames to a
 * second: half a second ends in frame 30.
 */
#include "engine/core/Probe.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

class Time : public testing::Test {
protected:
    float X() const { return pose.LocalPosition().x; }
    Tween MoveX(float x, float seconds) { return probe.MoveLocalXTo(pose, x, seconds).Ease(Ease::Linear); }
    /// Notes the frame in which it is called.
    std::function<void()> Mark(std::string name) {
        return [this, name] { marks += name + std::to_string(probe.Time().Frame()) + " "; };
    }

    // Declared before probe and pose, which refer into it and are set in order of declaration.
    Stage stage;
    Probe& probe = stage.Spawn(R"({ "components": { "Probe": {} } })").Require<Probe>();
    Transform& pose = probe.GetTransform();
    std::string marks;
};

TEST_F(Time, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05) << NameOf(ease);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(Time, ATweenReadsItsStartAfterItsDelayAndEasesOutByDefault) {
    probe.MoveLocalXTo(pose, 10, 1).Delay(0.5f).OnStart(Mark("start")).OnComplete(Mark("end"));
    stage.Wait(0.25f);
    pose.SetLocalX(6);
    stage.Wait(0.75f);
    // Half of the tween's second has passed: easing out gives 0.75 of the way, and 6 + 4 * 0.75 =
    // 9. A start read before the delay would miss the 6.
    EXPECT_NEAR(X(), 9, 1e-4);
    stage.Wait(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(marks, "start30 end90 ");
}

TEST_F(Time, LoopsSpeedsAndRelativeEnds) {
    const struct {
        std::function<void()> start;
        // Read at 1.25 s and 4.25 s, from x = 1. The yoyo is then a quarter of the way back, at 4;
        // three incremental loops add 4 each and end at 13; by speed, 8 units at 4 a second take 2
        // s.
        float afterOneAndAQuarter, atTheEnd;
    } cases[] = {
        {[&] { MoveX(5, 1).Loops(2); }, 2, 5},
        {[&] { MoveX(5, 1).Loops(2, LoopType::Yoyo); }, 4, 1},
        {[&] { MoveX(5, 1).Loops(3, LoopType::Incremental); }, 6, 13},
        {[&] { MoveX(9, 4).SpeedBased(); }, 6, 9},
        {[&] { MoveX(5, 2.5f).Relative(); }, 3.5f, 6},
        {[&] { MoveX(5, 0); }, 5, 5},
        {[&] { probe.NewSequence().Append(MoveX(3, 0.5f)).Append(MoveX(9, 0.5f)).Loops(2); }, 2, 9},
        {[&] { probe.NewSequence().Append(MoveX(3, 0.5f)).Append(MoveX(9, 0.5f)).Loops(2, LoopType::Yoyo); },
         6, 1},
        {[&] { probe.NewSequence().AppendInterval(0.5f).Append(MoveX(5, 0.5f).Loops(2, LoopType::Yoyo)); }, 3,
         1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(&entry - cases);
        pose.SetLocalX(1);
        entry.start();
        stage.Wait(1.25f);
        EXPECT_NEAR(X(), entry.afterOneAndAQuarter, 1e-3);
        // The longest case lasts 3 s, so no tween is left to disturb the next case's start.
        stage.Wait(3);
        EXPECT_NEAR(X(), entry.atTheEnd, 1e-3);
    }
}

TEST_F(Time, ASequencePlacesItsStepsAndRepeatsItsCalls) {
    probe.NewSequence()
        .AppendCallback(Mark("a"))
        .Append(MoveX(1, 0.5f).OnComplete(Mark("b")))
        .Join(probe.ScaleTo(2, 1).OnComplete(Mark("c")))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("d"))
        .InsertCallback(0.25f, Mark("i"))
        .Loops(2)
        .OnComplete(Mark("end"));
    stage.Wait(4);
    // The joined scaling starts with the move and outlasts it, so the interval begins at 1 s and a
    // round is 1.5 s, or 90 frames. The second round's "a" therefore shares frame 90 with the
    // first round's "d".
    EXPECT_EQ(marks, "a1 i15 b30 c60 d90 a90 i105 b120 c150 d180 end180 ");
}

TEST_F(Time, AKillSkipsTheCompletionEvenFromTheTweensOwnCallback) {
    Tween tween = MoveX(6, 1).OnComplete(Mark("never")).OnKill(Mark("killed"));
    tween.OnUpdate([&] {
        // A frame moves x by 0.1, so 2.99 is first passed in frame 30 even if rounding leaves x
        // just short of 3.
        if (X() < 2.99f)
            return;
        tween.Kill();
        tween = MoveX(0, 1).OnComplete(Mark("never")).OnKill(Mark("byTarget"));
    });
    stage.Wait(1);
    pose.KillTweens();
    stage.Wait(1);
    EXPECT_NEAR(X(), 1.5f, 1e-3);
    EXPECT_EQ(marks, "killed30 byTarget60 ");
}

TEST_F(Time, APathPassesItsWaypointsAtAnEvenPaceAndTurnsTakeTheShortWay) {
    probe.MoveAlong(pose, {{1, 1, 0}, {9, 1, 0}, {10, 0, 0}}, 1).Ease(Ease::Linear);
    pose.SetLocalRotation(350);
    probe.RotateTo(20, 1).Ease(Ease::Linear);
    stage.Wait(0.25f);
    // By length, a quarter of the path is about 2.7, which on straight legs is x = 2.29; equal
    // time for each leg would give 0.75.
    EXPECT_NEAR(X(), 2.2f, 0.15f);
    // From 350 to 20 is 30 degrees the short way, counted from -10.
    EXPECT_NEAR(pose.Rotation(), -2.5f, 1e-3);
    stage.Wait(0.75f);
    EXPECT_EQ(pose.Position(), Vec3(10, 0, 0));
}

TEST_F(Time, ARoutineWaitsForEachKindOfThingAndOnlyGameTimeIsScaled) {
    // Captures nothing: what the routine needs comes as parameters, which live as long as the
    // routine does.
    const auto steps = [](auto& test, Probe& probe, auto mark) -> Routine {
        mark("a");
        co_await EndOfFrame();
        mark("b");
        co_await Seconds(1);
        mark("c");
        co_await UnscaledSeconds(1);
        mark("d");
        co_await probe.ScaleTo(2, 1).Ease(Ease::InBack);
        mark("e");
        co_await Until([&] { return test.GetWorld().Time().Frame() >= 130; });
        mark("f");
    };
    probe.Time().SetScale(2);
    const Task task = probe.Start(steps(stage, probe, [&](const char* name) { Mark(name)(); }));
    probe.After(1, Mark("never")).Stop();
    probe.AfterUnscaled(0.25f, Mark("u"));
    stage.Wait(3);
    // At scale 2 a game second takes 30 frames (b1 to c31), an unscaled one still 60 (c31 to d91).
    EXPECT_EQ(marks, "a0 b1 u15 c31 d91 e120 f130 ");
    EXPECT_FALSE(task.IsRunning());
}

} // namespace
} // namespace wisp
