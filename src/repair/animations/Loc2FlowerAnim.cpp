/*
 * Scales the parts down to nothing, then back to full size in a staggered run.
 */
#include "repair/animations/Loc2FlowerAnim.h"

#include "engine/core/Core.h"

namespace wisp {
namespace {

constexpr float GrowSeconds = 1;
constexpr float SecondsBetweenParts = 0.3f;

} // namespace

void Loc2FlowerAnim::SetBrokenPose() {
    for (const auto& part : _flowerParts)
        part->SetLocalScale(0);
}

Routine Loc2FlowerAnim::Steps(float) {
    float delay = 0;
    for (const auto& part : _flowerParts) {
        // The delays alone stagger the tweens: three parts start at 0, 0.3 and 0.6 s, the last
        // ending at 1.6 s.
        ScaleTo(*part, 1, GrowSeconds).Ease(Ease::Linear).Delay(delay);
        delay += SecondsBetweenParts;
    }
    co_return;
}

} // namespace wisp
