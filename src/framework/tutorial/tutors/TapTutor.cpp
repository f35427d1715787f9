/*
 * Plays the tap hint, a hand that fades in on a spot, taps and fades out. TapTutorialObject
 * supplies the spot before each loop, and its moving kind also corrects it every frame during a
 * loop.
 */
#include "framework/tutorial/tutors/TapTutor.h"

#include "engine/core/Core.h"
#include "framework/tutorial/ITutorialObject.h"
#include "framework/tutorial/TutorialController.h"

namespace wisp {

WISP_COMPONENT(TapTutor);
WISP_COMPONENT(TapTutorialObject);
WISP_COMPONENT(MovingTapTutorialObject);

void TapTutor::Hide() {
    // The loop is killed without completing, so it does not start again.
    _tween.Start(SetVisualAlpha(0, FadeSeconds));
}

void TapTutor::SetPosition(Vec3 position) {
    GetTransform().SetPlanePosition(position);
}

void TapTutor::Animate(const Sequence& loop, const TapTutorialObjectSettings& settings) {
    constexpr int Taps = 2;
    constexpr float StrokeSeconds = 0.4f;
    SetPosition(settings.position);
    // Four strokes of 0.4 seconds go down, up, down, up. The even count brings the hand back to
    // full size before it fades, 2.4 seconds in all.
    loop.Append(SetVisualAlpha(1, FadeSeconds))
        .Append(ScaleTo(*_visualRoot, PressedScale, StrokeSeconds).Loops(2 * Taps, LoopType::Yoyo))
        .Append(SetVisualAlpha(0, FadeSeconds));
}

void TapTutorialObject::Describe(Fields& fields) {
    VisualTutorialObjectBase::Describe(fields);
    fields.Authored("offset", _offset);
}

TapTutorialObjectSettings TapTutorialObject::GetSettings() {
    return {{_repeatDelayTime, VisualRotationZ()}, _tutorialObject->TutorialTarget().Position() + _offset};
}

void TapTutorialObject::ShowTutorial() {
    VisualTutorialObjectBase::ShowTutorial();
    _tutorialController->TapTutor().Show(*this, [this] { return GetSettings(); });
}

void TapTutorialObject::HideTutorial() {
    VisualTutorialObjectBase::HideTutorial();
    _tutorialController->TapTutor().Hide();
}

void MovingTapTutorialObject::FrameUpdate() {
    TapTutorialObject::FrameUpdate();
    // The tutor is shared, so an object whose hint is not showing must not move the hand.
    if (IsShowed())
        _tutorialController->TapTutor().SetPosition(GetSettings().position);
}

} // namespace wisp
