/*
 * Adds a phase of work to the drag. OnTargetPlace starts the Work routine instead of completing
 * the action at once; Work blocks play, draws the tool to its target for _animationTime, sends it
 * home and only then lets the base class complete the action. ChangeDragState keeps sound and
 * animation in step with whether the tool is over a target. The cleaning tool does without the
 * routine and applies the nearest action in each frame of hovering.
 */
#include "repair/tools/Instrument.h"

#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/neighbours/ISoundManager.h"
#include "repair/guide/GameplayGuide.h"
#include "repair/panel/GameplayPanel.h"
#include "repair/scene/GameplayBlocker.h"

#include <fmt/core.h>

namespace wisp {
namespace {

/// The can has to tip before any water falls.
constexpr float WateringCanSoundDelay = 0.5f;
/// The share of the way to its target that a working tool covers in a frame.
constexpr float SnapShare = 0.2f;

} // namespace

WISP_COMPONENT(Instrument);
WISP_COMPONENT(CleaningInstrument);

void Instrument::Describe(Fields& fields) {
    AbstractInstrument::Describe(fields);
    fields.Injected(_blocker).Injected(_soundManager);
    fields.Required("instrumentId", _instrumentId).Authored("workEffect", _workEffect);
}

void Instrument::OnDeactivate() {
    AbstractInstrument::OnDeactivate();
    // Deactivation can come in the middle of the work, so the sound and the block are ended here
    // too.
    ChangeDragState(false, DragState, FocusState);
    _blocker->Unblock(*this);
}

void Instrument::ChangeDragState(bool active, State idle, State focused) {
    // Acts only on a change, so that hovering over a target starts the sound once and not in every
    // frame.
    if (std::exchange(_cachedActive, active) == active)
        return;
    StopSound();
    if (active)
        StartSound();
    SetState(active ? focused : idle);
}

void Instrument::SetState(State state) {
    AbstractInstrument::SetState(state);
    // The effect belongs to ActionState alone; a change to another state stops it.
    if (_workEffect && state == ActionState)
        _workEffect->Play();
    else if (_workEffect)
        _workEffect->Stop();
}

void Instrument::StartSound() {
    const auto play = [this] {
        _soundManager->PlaySfx(fmt::format(InstrumentSoundKey, NameOf(_instrumentId)), InstrumentSoundTag, {},
                               true);
    };
    if (_instrumentId == InstrumentId::WateringCan)
        After(WateringCanSoundDelay, play);
    else
        play();
}

void Instrument::StopSound() {
    _soundManager->StopSound(SoundKeyType::tag, InstrumentSoundTag);
    // The watering can's sound may still be waiting for its delay. Were it not cancelled, leaving
    // the target after 0.2 s would let it start 0.3 s later with nothing under the can.
    CancelDelayedCalls();
}

void Instrument::OnTargetPlace(AbstractAction& target) {
    Start(Work(&target));
}

Routine Instrument::Work(Handle<AbstractAction> target) {
    StopTargetMarker();
    _guide->ResetTimer();
    _blocker->Block(*this);
    // A quick flick may land it on a target that it never hovered over.
    ShowFocus(true);
    // Must follow ShowFocus, which may set FocusState and would so stop the work effect.
    SetState(ActionState);
    target->StartAnim(_animationTime);

    // Targets are much larger than what they mend, and may move as it is mended.
    for (const double end = Time().Now() + _animationTime; Time().Now() + Clock::Slack < end;) {
        const Vec2 gap = target->GetTransform().Position() - GetCastPoint();
        // The gap is measured from the cast point, so it is the tip that reaches the target and
        // not the tool's origin. Over a still target a gap of 10 shrinks to 8, then to 6.4.
        GetTransform().SetPlanePosition(Vec2(GetTransform().Position()) + gap * SnapShare);
        co_await NextFrame();
    }

    GoToOriginPos();
    // The action is completed and the use counted only after the full working time.
    AbstractInstrument::OnTargetPlace(*target);
}

void Instrument::GoToOriginPosStart() {
    ChangeDragState(false, DragState, FocusState);
    AbstractInstrument::GoToOriginPosStart();
    // A tool that flies back without having worked has not blocked play yet. GoToOriginPosEnd
    // lifts the block.
    _blocker->Block(*this);
}

void Instrument::GoToOriginPosEnd() {
    AbstractInstrument::GoToOriginPosEnd();
    _blocker->Unblock(*this);
    // A tool that the panel no longer counts as active shrinks away only once it is home.
    if (!_panel->IsInstrumentActive(*this))
        Hide(true);
}

void CleaningInstrument::OnActivate() {
    Instrument::OnActivate();
    // The panel may remove the tool while the finger still holds it, so it is sent back without
    // waiting for the release.
    Listen(_panel->OnInstrumentRemoved, [this](AbstractInstrument* removed) {
        if (removed == this)
            PutBack();
    });
}

void CleaningInstrument::Hover(const Actions& actions) {
    // Passing ActionState as the focused state makes the work effect play for as long as the tool
    // is over a target.
    ChangeDragState(!actions.empty(), DragState, ActionState);
    if (actions.empty())
        return;
    _guide->ResetTimer();
    actions.front()->Action();
    StopTargetMarker();
}

void CleaningInstrument::PutBack() {
    // Both the release and the removal lead here; whichever comes second finds the tool out of the
    // hand and does nothing.
    if (!IsInHand())
        return;
    LeaveHand();
    GoToOriginPos();
}

} // namespace wisp
