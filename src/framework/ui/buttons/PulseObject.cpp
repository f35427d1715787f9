/*
 * Pulses an object with a sequence that starts itself again on completion. PulseStart and
 * PulseStop both kill the tween in _tween before they store another, so the two do not pull at the
 * scale together. A press pauses whichever is running, and the release resumes it.
 */
#include "framework/ui/buttons/PulseObject.h"

#include "engine/core/Core.h"
#include "engine/input/UIItem.h"

namespace wisp {

WISP_COMPONENT(PulseObject);

void PulseObject::Describe(Fields& fields) {
    fields.Authored("finishScale", _finishScale)
        .Authored("time", _time)
        .Authored("easeType", _easeType)
        .Authored("startDelay", _startDelay)
        .Authored("delayBetweenPulse", _delayBetweenPulse)
        .Authored("autoStart", _autoStart)
        .Authored("uiItem", _uiItem);
}

void PulseObject::PulseStart(float delay) {
    _tween.Kill();
    // The delay comes before the first pulse only, since the restart passes none. With the default
    // values a pulse takes 2 * 0.8 = 1.6 s and the next follows without a gap.
    _tween = NewSequence()
                 .AppendInterval(delay)
                 .Append(ScaleTo(_finishScale, _time).Ease(_easeType).Loops(2, LoopType::Yoyo))
                 .AppendInterval(_delayBetweenPulse)
                 .OnComplete([this] { PulseStart(); });
}

void PulseObject::PulseStop() {
    constexpr float SettleSeconds = 0.2f;
    _tween.Kill();
    if (_startScale)
        _tween = ScaleTo(*_startScale, SettleSeconds);
}

bool PulseObject::Call(const AuthoredCall& call) {
    if (call.method == "PulseStart")
        PulseStart(call.value);
    else if (call.method == "PulseStop")
        PulseStop();
    else
        return false;
    return true;
}

void PulseObject::OnActivate() {
    if (!_uiItem)
        return;
    Listen(_uiItem->OnDown, [this] { _tween.Pause(); });
    Listen(_uiItem->OnRelease, [this] { _tween.Resume(); });
}

void PulseObject::OnFirstFrame() {
    // Read before the automatic start, so that PulseStop settles at the unswollen scale.
    _startScale = GetTransform().LocalScale();
    if (_autoStart)
        PulseStart(_startDelay);
}

} // namespace wisp
