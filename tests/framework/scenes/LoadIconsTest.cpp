/*
 * Steps the two loading icons through simulated time and compares the angle each has reached with
 * a steady clockwise speed, 500 degrees a second for one and 300 for the other.
 */
#include "engine/core/Core.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wisp {
namespace {

/// How far it is from having turned clockwise by so many degrees.
float Miss(const Object& icon, float degrees) {
    // Turning clockwise lowers the rotation, so adding the degrees cancels it, and the remainder
    // drops whole turns: 750 degrees due and a rotation of -30 make 720, which gives 0.
    return std::remainder(icon.GetTransform().LocalRotation() + degrees, 360.0f);
}

TEST(LoadIcons, SpinClockwiseAtTheirOwnEvenPaceTurnAfterTurn) {
    Stage stage;
    const Object& fast = stage.Spawn(R"({ "components": { "RotateIconLoad": {} } })");
    const Object& slow = stage.Spawn(R"({ "components": { "IconLoadRotation": {} } })");
    for (const float seconds : {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}) {
        stage.Wait(0.5f);
        EXPECT_NEAR(Miss(fast, 500 * seconds), 0, 1) << seconds;
        EXPECT_NEAR(Miss(slow, 300 * seconds), 0, 1) << seconds;
    }
}

TEST(LoadIcons, TheSlowOneStartsUprightEachTime) {
    Stage stage;
    Object& icon = stage.Spawn(R"({ "components": { "IconLoadRotation": {} } })");
    stage.Wait(0.5f);
    icon.SetActive(false);
    stage.Wait(0.5f);
    EXPECT_EQ(Miss(icon, 0), 0);

    icon.SetActive(true);
    stage.Wait(0.2f);
    // 300 degrees a second for 0.2 s is 60, counted from upright and not from the angle reached
    // before.
    EXPECT_NEAR(Miss(icon, 60), 0, 1);
}

} // namespace
} // namespace wisp
