/*
 * Plays fastening and extraction as opposite runs between two poses. Both wait out the delay in
 * Begin first. Fastening then snaps to the taken-out pose and moves in, while extraction moves out
 * and hides its sprites once the motion time has passed.
 */
#include "repair/animations/UniversalAnim.h"

#include "engine/core/Core.h"

namespace wisp {
namespace {

constexpr float ScrewDegrees = 3 * 360;

void Land(const Tween& tween, float time) {
    // A tween without length is finished on the spot, so that a pose set with time 0 holds before
    // the next motion starts from it.
    if (time <= 0)
        tween.Complete();
}

} // namespace

UniversalAnim::UniversalAnim(Elements elements) : _elements(std::move(elements)) {
    // Recorded before any pose moves the elements, and in their order, since MoveInto uses one
    // index for both lists.
    for (const auto& element : _elements.movindElems)
        _places.push_back(element->LocalPosition());
}

Routine UniversalAnim::Begin() {
    if (_elements.delay > 0)
        co_await Seconds(_elements.delay);
    Stop(_elements.particles);
    Play(_elements.particlesToStart);
}

void UniversalAnim::MoveInto(Pose pose, float time) {
    // Rotated elements come to rest at a local angle of 0, not at a recorded one.
    const float out = pose == Pose::TakenOut ? 1 : 0;
    for (size_t i = 0; i < _places.size(); ++i)
        Land(MoveLocalTo(*_elements.movindElems[i], _places[i] + Vec3(_elements.extractedPos * out, 0), time),
             time);
    // Against the parent, which may itself be hanging askew.
    for (const auto& element : _elements.rotatedElems)
        Land(RotateLocalTo(*element, _elements.angle * out, time), time);
}

void UniversalAnim::TurnScrews(Pose pose, float time) {
    for (const auto& screw : _elements.rotatedScrews)
        Land(RotateBy(*screw, pose == Pose::TakenOut ? ScrewDegrees : -ScrewDegrees, time), time);
}

Routine BindingAnim::Steps(float time) {
    co_await Begin();
    Fade(_elements.hidingElemsSprRenderer, 1);
    MoveInto(Pose::TakenOut, 0);
    MoveInto(Pose::InPlace, time);
    TurnScrews(Pose::InPlace, time);
}

Routine ExtractionAnim::Steps(float time) {
    co_await Begin();
    MoveInto(Pose::TakenOut, time);
    TurnScrews(Pose::TakenOut, time);
    co_await Seconds(time);
    Fade(_elements.hidingElemsSprRenderer, 0);
}

} // namespace wisp
