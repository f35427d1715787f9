/*
 * Plays the gift's animation as one timed routine: the lid, the burst, the icon, the stars, the
 * download button and last the close button. Reset must come before each gift, since it stops the
 * routine and the tweens of the one before and shrinks the parts that the opening will grow. The
 * caller's callback runs when the close button is in place, after which the routine goes on
 * pulsing the download button.
 */
#include "kova/crosspromo/gift/CrosspromoBigIconShowAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/neighbours/IMonetizationController.h"
#include "kova/crosspromo/views/CloseButtonScale.h"

namespace wisp {

WISP_COMPONENT(CrosspromoBigIconShowAnimation);

namespace {

// The steps of the opening, in seconds.
constexpr float UntilLidIsOff = 1.1f;
constexpr float BurstLead = 0.2f;
constexpr float GrowSeconds = 0.7f;
constexpr float StarsSeconds = 0.9f;
constexpr float DownloadSeconds = 1;
constexpr float CloseGrowSeconds = 0.5f;

constexpr float StarStagger = 0.1f;
constexpr float StarPeakScale = 1.5f;
constexpr float StarGrowSeconds = 0.3f;
constexpr float StarSettleSeconds = 0.15f;

constexpr float PulseRest = 2;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.4f;

} // namespace

void CrosspromoBigIconShowAnimation::Describe(Fields& fields) {
    fields.Required("giftAnimator", _giftAnimator)
        .Required("openFx", _openFx)
        .Required("iconParent", _iconParent)
        .Required("stars", _stars)
        .Required("buttonDownload", _buttonDownload)
        .Required("buttonClose", _buttonClose)
        .Injected(_monetizationController);
}

void CrosspromoBigIconShowAnimation::Reset() {
    // The routine goes first, as it could start new tweens. Any tween left running would then grow
    // again what is set to 0 below.
    StopRoutines();
    KillTweens();
    _giftAnimator->SetTrigger("reset");
    // OpenGift reads this scale later to tell whether the close button still has to appear.
    _buttonClose->SetLocalScale(_monetizationController->TeacherApproved() ? TeacherApprovedCloseScale : 0);
    _buttonDownload->SetLocalScale(0);
    _iconParent->SetLocalScale(0);
    for (Transform* star : _stars)
        star->SetLocalScale(0);
}

void CrosspromoBigIconShowAnimation::GiftReact() {
    _giftAnimator->SetTrigger("react");
}

// Counted from the trigger, the burst comes at 1.1 seconds, the icon at 1.3, the stars at 2, the
// download button at 2.9 and the close button at 3.9. The callback runs at 4.4, or at 3.9 when the
// close button was there from the start.
Routine CrosspromoBigIconShowAnimation::OpenGift(Callback<> callback) {
    _giftAnimator->SetTrigger("open");
    co_await Seconds(UntilLidIsOff);
    _openFx->Play();
    co_await Seconds(BurstLead);
    ScaleTo(*_iconParent, 1, GrowSeconds).Ease(Ease::OutBack);
    co_await Seconds(GrowSeconds);
    PopStars();
    co_await Seconds(StarsSeconds);
    ScaleTo(*_buttonDownload, 1, GrowSeconds).Ease(Ease::OutBack);
    co_await Seconds(DownloadSeconds);

    // In the teacher-approved mode it has been there since the reset.
    if (_buttonClose->LocalScale().x == 0)
        ScaleTo(*_buttonClose, 1, CloseGrowSeconds).OnComplete([callback] { callback(); });
    else
        callback();
    // This never finishes, so nothing placed after it would run, and the routine lasts until it is
    // stopped.
    co_await PulseButton();
}

void CrosspromoBigIconShowAnimation::PopStars() {
    float delay = 0;
    for (Transform* star : _stars) {
        // Each star has its own sequence, and they overlap. The third waits 0.2 seconds, peaks at
        // 0.5 and settles at 0.65. Five stars are done after 0.85 seconds, within StarsSeconds; a
        // sixth would still be settling when the download button starts to grow.
        NewSequence()
            .AppendInterval(delay)
            .Append(ScaleTo(*star, StarPeakScale, StarGrowSeconds).Ease(Ease::OutBack))
            .Append(ScaleTo(*star, 1, StarSettleSeconds));
        delay += StarStagger;
    }
}

Routine CrosspromoBigIconShowAnimation::PulseButton() {
    for (;;) {
        co_await Seconds(PulseRest);
        // Two yoyo loops are one swell and one return, so the button ends each pulse at the scale
        // it began with.
        co_await ScaleTo(*_buttonDownload, PulseScale, PulseSeconds).Loops(2, LoopType::Yoyo);
    }
}

} // namespace wisp
