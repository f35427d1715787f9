/*
 * Carries a broken part from the subject to the basket and lets the basket swallow it. Lift brings
 * the part to the extraction point, shows the basket and leaves the part dangling; Throw later
 * moves it past two waypoints, hides the basket and completes the part. Abandon breaks off either
 * routine. Show and Hide share one slide tween, and the collider is on only while the basket can
 * be used.
 */
#include "repair/panel/TrashBasket.h"

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "framework/neighbours/ISoundManager.h"
#include "repair/actions/DetailExtractionAction.h"
#include "repair/panel/BrokenDetail.h"

namespace wisp {
namespace {

constexpr float LiftDelay = 0.5f;
constexpr float ShownY = -7.68f;
constexpr float HiddenY = -15;
constexpr float SlideSeconds = 0.3f;
constexpr float PulseScale = 1.1f;
constexpr float SwingDegrees = 5;
constexpr float SwingSeconds = 1;

} // namespace

WISP_COMPONENT(TrashBasket);

void TrashBasket::Describe(Fields& fields) {
    fields.Injected(_soundManager).Required("extractionWp", _extractionWp).Required("collider", _collider);
    fields.Required("throwingWp1", _throwingWp1).Required("throwingWp2", _throwingWp2);
    fields.Required("halo", _halo).Required("animator", _animator);
}

bool TrashBasket::Call(const AuthoredCall& call) {
    // Answers false for other method names, which tells the caller that the call was not handled
    // here.
    if (call.method != "TrashButtonClick")
        return false;
    TrashButtonClick();
    return true;
}

void TrashBasket::Show() {
    _isShowed = true;
    _slide.Kill();
    _slide = MoveYTo(GetTransform(), ShownY, SlideSeconds).Ease(Ease::OutBack);
    // Taps and drops count only once the basket has arrived, whereas IsShowed is true from the
    // start of the slide.
    _slide.OnComplete([this] { _collider->SetEnabled(true); });
}

void TrashBasket::Hide() {
    _isShowed = false;
    _collider->SetEnabled(false);
    _slide.Kill();
    _slide = MoveYTo(GetTransform(), HiddenY, SlideSeconds).Ease(Ease::InBack);
}

void TrashBasket::DetailExtraction(DetailExtractionAction& action) {
    Start(Lift(&action.BrokenDetail()));
}

Routine TrashBasket::Lift(Handle<BrokenDetail> detail) {
    co_await Seconds(LiftDelay);
    detail->GetObject().SetParentKeepingWorldPose(_extractionWp);
    // In front of everything at once, rather than through the rest of the subject.
    detail->GetTransform().SetLocalZ(0);
    // The halo, the scaling and the move all take the same time, so waiting for the move covers
    // all three.
    ScaleTo(*_halo, 1, ExtractionTime);
    detail->ScaleTo(detail->ScaleOnExtract(), ExtractionTime);
    co_await detail->MoveLocalTo({0, 0, 0}, ExtractionTime);

    Show();
    detail->Extraction();
    Dangle(*detail);
}

void TrashBasket::Dangle(BrokenDetail& detail) {
    detail.ScaleTo(PulseScale * detail.ScaleOnExtract(), SwingSeconds).Loops(Tween::Forever, LoopType::Yoyo);
    // Half a swing takes the part to one side between 0.5 and 1 s. The endless swing starts at 1
    // s, and so runs between -5 and 5 degrees.
    detail.RotateTo(-SwingDegrees, SwingSeconds / 2).Delay(SwingSeconds / 2);
    detail.RotateTo(SwingDegrees, SwingSeconds)
        .Delay(SwingSeconds)
        .Ease(Ease::InOutSine)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

void TrashBasket::DetailThrowing(BrokenDetail& detail) {
    Start(Throw(&detail));
}

Routine TrashBasket::Throw(Handle<BrokenDetail> detail) {
    _soundManager->PlaySfx("s_Garbage");
    // Off at once, so that the basket takes no second tap or drop while the part is in flight.
    _collider->SetEnabled(false);
    ScaleTo(*_halo, 0, ExtractionTime);
    // A tap on the basket may catch it on its way back from a wrong drop.
    detail->KillTweens();
    detail->GetObject().SetParentKeepingWorldPose(&GetObject());
    // With SpeedBased the second argument is units per second: 10 units at a speed of 20 take half
    // a second.
    co_await detail->MoveTo(_throwingWp1->Position(), ThrowingSpeed).SpeedBased().Ease(Ease::Linear);
    co_await detail->MoveTo(_throwingWp2->Position(), ThrowingSpeed).SpeedBased().Ease(Ease::Linear);

    _animator->SetTrigger("Gulp");
    Hide();
    detail->Complete();
    detail->GetObject().SetActive(false);
}

void TrashBasket::Abandon(BrokenDetail& detail) {
    // Comes first, or a running Lift could still show the basket again, and a running Throw could
    // complete the part.
    StopRoutines();
    OnTrashBasketClick.Unsubscribe(&detail);
    detail.GetObject().SetActive(false);
    ScaleTo(*_halo, 0, ExtractionTime);
    Hide();
}

} // namespace wisp
