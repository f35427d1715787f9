/*
 * Spins loading icons with endless linear tweens.
 */
#include "framework/scenes/LoadIcons.h"

#include "engine/core/Core.h"

namespace wisp {
namespace {

constexpr float FullTurn = 360;
constexpr float FastDegreesPerSecond = 500;
constexpr float SlowDegreesPerSecond = 300;

void Spin(Component& icon, float degreesPerSecond) {
    // A turn takes 360 / 500 = 0.72 seconds when fast, 360 / 300 = 1.2 when slow.
    icon.RotateBy(-FullTurn, FullTurn / degreesPerSecond).Ease(Ease::Linear).Loops(Tween::Forever);
}

} // namespace

WISP_COMPONENT(RotateIconLoad);
WISP_COMPONENT(IconLoadRotation);

void RotateIconLoad::OnFirstFrame() {
    Spin(*this, FastDegreesPerSecond);
}

void IconLoadRotation::OnActivate() {
    Spin(*this, SlowDegreesPerSecond);
}

void IconLoadRotation::OnDeactivate() {
    // The endless tween must go, or the next activation would add a second one.
    KillTweens();
    GetTransform().SetLocalRotation(0);
}

} // namespace wisp
