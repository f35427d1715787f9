/*
 * Two scale animations that start on the first frame. ButtonPulse is a chain in which the end of
 * one burst schedules the next; a press breaks the chain and the release starts it again after a
 * longer wait.
 */
#include "framework/ui/buttons/ButtonPulse.h"

#include "engine/core/Core.h"
#include "engine/input/UIItem.h"

namespace wisp {
namespace {

constexpr int SwellsInBurst = 3;
constexpr float SecondsBeforeFirstBurst = 0.1f;
constexpr float SecondsBetweenBursts = 1;
constexpr float SecondsAfterTouch = 10;

} // namespace

WISP_COMPONENT(ButtonPulse);
WISP_COMPONENT(ButtonPulseSmooth);

void ButtonPulse::Describe(Fields& fields) {
    fields.Authored("uiItem", _uiItem).Authored("scale", _scale).Authored("time", _time);
}

void ButtonPulse::OnActivate() {
    if (UIItem* item = _uiItem ? _uiItem.Get() : GetObject().GetInParents<UIItem>()) {
        Listen(item->OnDown, &ButtonPulse::Rest);
        Listen(item->OnRelease, [this] { PulseAfter(SecondsAfterTouch); });
    }
}

void ButtonPulse::OnFirstFrame() {
    PulseAfter(SecondsBeforeFirstBurst);
}

void ButtonPulse::PulseAfter(float seconds) {
    After(seconds, [this] {
        // A yoyo loop goes one way only, so a swell takes two: 2 * 3 = 6 loops of 0.3 s make a
        // burst of 1.8 s, and the even count ends it at the scale where it began.
        ScaleTo(_scale, _time)
            .Ease(Ease::InOutCubic)
            .Loops(2 * SwellsInBurst, LoopType::Yoyo)
            .OnComplete([this] { PulseAfter(SecondsBetweenBursts); });
    });
}

void ButtonPulse::Rest() {
    // A killed tween leaves the scale wherever it was in mid-swell, hence the reset to 1. A burst
    // that is still waiting must go too, or it would start under the finger.
    GetTransform().KillTweens();
    GetTransform().SetLocalScale(1);
    CancelDelayedCalls();
}

void ButtonPulseSmooth::Describe(Fields& fields) {
    fields.Authored("transform", _transform).Authored("scale", _scale).Authored("time", _time);
}

void ButtonPulseSmooth::OnFirstFrame() {
    ScaleTo(_transform ? *_transform : GetTransform(), _scale, _time)
        .Ease(Ease::InOutSine)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

} // namespace wisp
