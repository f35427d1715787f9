/*
 * Runs a stretch of harbour where tapped cargo is lifted by the crane, one piece at a time. A tap
 * goes from ButtonAction to LoadCargo, which starts Lift; that waits for the crane's catch and
 * ends in CompletePlacing, where the piece leaves the list. _workInProgress is the lock for all of
 * this: it is held from Init until the crane has arrived, and again during each lift.
 */
#include "city/super_events/storm/SuperStormZone.h"

#include "city/super_events/storm/SuperStormBrisa.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/neighbours/IVoiceManager.h"

namespace wisp {
namespace {

constexpr float CloseUpZoom = 1.2f;
constexpr float CloseUpHeight = 1;
constexpr float OpeningPause = 0.5f;
constexpr float ClosingPause = 1;
constexpr float EffectDepth = -15;
constexpr float WaitForTipTime = 7;
constexpr float WobbleEverySeconds = 5;

} // namespace

WISP_COMPONENT(SuperStormClickObject);
WISP_COMPONENT(SuperStormZone);

void SuperStormClickObject::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("clawsTargetPoint", _clawsTargetPoint).Required("clawsTargetObject", _clawsTargetObject);
}

void SuperStormClickObject::Init(SuperStormZone& zone) {
    _superStormZone = &zone;
    // The first wobble comes after 4 to 6 seconds, at random, so that the pieces do not all move
    // in step; after that it repeats every 5.
    const float first = Rng().Range(WobbleEverySeconds - 1, WobbleEverySeconds + 1);
    Every(first, WobbleEverySeconds, [this] { JumpnShakeTutor(); });
}

void SuperStormClickObject::ButtonAction() {
    // The wobble stops only for a piece that is accepted. A refused one goes on hinting, and
    // before Init there is no zone to ask.
    if (_superStormZone && _superStormZone->LoadCargo(*this))
        CancelDelayedCalls();
}

void SuperStormClickObject::JumpnShakeTutor() {
    constexpr float Beat = 0.1f, Hop = 0.1f, Tilt = 10;
    constexpr int Swings = 6;
    Transform& picture = *_clawsTargetObject;
    NewSequence()
        .Append(MoveLocalYTo(picture, Hop, Beat))
        .Append(RotateLocalTo(picture, Tilt, Beat))
        .Append(RotateLocalTo(picture, -Tilt, Beat).Loops(Swings, LoopType::Yoyo))
        .Append(RotateLocalTo(picture, 0, Beat))
        .Join(MoveLocalYTo(picture, 0, Beat));
}

void SuperStormZone::Describe(Fields& fields) {
    LocationSuperEventZone::Describe(fields);
    fields.Required("targets", _targets)
        .Required("brisa", _brisa)
        .Required("actionFX", _actionFX)
        .Required("winFX", _winFX);
}

void SuperStormZone::Init() {
    for (SuperStormClickObject* cargo : _targets)
        cargo->Init(*this);
    _workInProgress = true;
    Start(Open());
}

Routine SuperStormZone::Open() {
    co_await ScrollHere();
    co_await CloseUp(CloseUpZoom, CloseUpHeight);
    co_await Seconds(OpeningPause);
    _activated = true;
    // The crane flies in over the first piece, so the zone needs at least one; at(0) throws on an
    // empty list.
    co_await _brisa->MoveBrisaIn(&_targets.at(0)->ClawsTarget());
    _workInProgress = false;
}

bool SuperStormZone::LoadCargo(SuperStormClickObject& cargo) {
    // Even a refused tap shows that the player is busy, so the wait for the tip starts over.
    _waitForTipTimer = 0;
    _actionFX->GetTransform().SetPosition({Vec2(cargo.GetTransform().Position()), EffectDepth});
    // Takes the lock and tells whether it was held already, in one step. A refusal leaves it held
    // for the lift that is under way.
    if (std::exchange(_workInProgress, true))
        return false;
    _actionFX->Play();
    Start(Lift(&cargo));
    return true;
}

Routine SuperStormZone::Lift(Handle<SuperStormClickObject> cargo) {
    co_await _brisa->CatchCargo(cargo);
    CompletePlacing(*cargo);
}

void SuperStormZone::CompletePlacing(SuperStormClickObject& cargo) {
    if (_isCompleted)
        return;
    // The crane is free again as soon as her claws are up, while the piece is still fading out.
    _workInProgress = false;
    std::erase(_targets, &cargo);
    if (!TaskDone(_targets.empty()))
        _winFX->Play();
}

Routine SuperStormZone::Close() {
    _brisa->MoveBrisaOut();
    // The crane needs one second to leave, the same as this pause, so she is gone before the view
    // draws back.
    co_await Seconds(ClosingPause);
    co_await DrawBack();
    ZoneCompleteEvent();
}

void SuperStormZone::FrameUpdate() {
    if (IsTipDue(WaitForTipTime))
        _voiceManager->PlayTutorialVoice("v_t_superEventStormTapCargo");
}

} // namespace wisp
