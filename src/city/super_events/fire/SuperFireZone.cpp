/*
 * Runs a stretch of street where a hose is held over fires until they are out. The hose hands each
 * spell of water to a fire's Action, which counts down its own timer and shrinks the flames to
 * match. A fire that reaches zero reports to CompletedFire, which takes it off the zone's list,
 * and an empty list leads to Completed after a short cheer. Init must come before any water, as it
 * gives a fire its zone and its full emission rate.
 */
#include "city/super_events/fire/SuperFireZone.h"

#include "city/street/FadeGroup.h"
#include "city/street/LocationController.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Collider.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"

namespace wisp {
namespace {

constexpr float OpeningPause = 0.5f;
constexpr float FadeSeconds = 0.2f;
constexpr float CheerSeconds = 2.5f;
constexpr float FadeOutDelay = 0.5f;
constexpr float ClosingSeconds = 1;
constexpr float WaitForTipTime = 4;
constexpr float PhantomSpeed = 2;
/// Until it is out, a fire stays large enough to aim at.
constexpr float SmallestFlame = 0.35f;
constexpr std::string_view WaterSound = "s_Firehose";
constexpr std::string_view CrackleSound = "s_fire";

} // namespace

WISP_COMPONENT(SuperFireDragTarget);
WISP_COMPONENT(SuperFireDragObject);
WISP_COMPONENT(SuperFireZone);

void SuperFireDragTarget::Describe(Fields& fields) {
    fields.Required("fires", _fires)
        .Required("sparkles", _sparkles)
        .Required("body", _body)
        .Required("steam", _steam);
}

void SuperFireDragTarget::OnCreate() {
    Collider().SetEnabled(false);
}

Collider& SuperFireDragTarget::Collider() const {
    return GetObject().Require<wisp::Collider>();
}

void SuperFireDragTarget::Init(SuperFireZone& zone) {
    _zone = &zone;
    for (ParticleSystem* flames : _fires)
        flames->Play();
    // The rate of the first flames is the full strength for all of them in SetEmission. It has to
    // be read before any water lowers it.
    _cachedEmission = _fires.at(0)->EmissionRate();
    Collider().SetEnabled(true);
}

// A fire that is out has an emission of 0 and no longer counts as a target for the hose.
bool SuperFireDragTarget::Compare(int) const {
    return _fires.at(0)->EmissionRate() > 0;
}

void SuperFireDragTarget::Action() {
    // The timer only runs down here, so a fire left half out stays so. After 1.5 of the 3 seconds
    // the factor is 1.5 / 3 = 0.5.
    _timer -= Time().Delta();
    if (_timer > 0)
        return SetEmission(_timer / ActionTime);
    Collider().SetEnabled(false);
    _zone->CompletedFire(*this);
    SetEmission(0);
    _sparkles->Stop();
    _steam->Play();
}

void SuperFireDragTarget::SetEmission(float factor) {
    for (ParticleSystem* flames : _fires)
        flames->SetEmissionRate(factor * _cachedEmission);
    // At factor 0.5 the scale is 0.35 + 0.65 * 0.5 = 0.675. Zero is handled apart, because the
    // Lerp would leave a body of 0.35 behind.
    _body->SetLocalScale(factor > 0 ? Lerp(SmallestFlame, 1.0f, factor) : 0);
}

void SuperFireDragObject::Describe(Fields& fields) {
    CommonDragInstrument::Describe(fields);
    fields.Injected(_soundManager).Injected(_voiceManager);
    fields.Required("zone", _zone).Required("particles", _particles).Required("jet", _jet);
}

// Without this the water sound could go on after the hose is switched off.
void SuperFireDragObject::OnDeactivate() {
    CommonDragInstrument::OnDeactivate();
    SetWater(false);
}

void SuperFireDragObject::StartDrag() {
    _voiceManager->PlayVoice("superEvent_fire_start");
    CommonDragInstrument::StartDrag();
}

void SuperFireDragObject::OnTargetPlace(SuperFireDragTarget& target) {
    target.Action();
    _zone->ResetTimer();
}

void SuperFireDragObject::Completed() {
    // Dragging goes off first: OnDrag asks for DragEnabled(), so it cannot turn the water on again
    // while the hose is on its way home.
    SetDragEnabled(false);
    GoToOriginPos();
}

void SuperFireDragObject::GoToOriginPosStart() {
    SetWater(false);
    MoveRoot({});
}

void SuperFireDragObject::SetWater(bool running) {
    // OnDrag calls this over and over with the same value. Only a change gets past this line, so
    // the sound and the particles are not restarted at each step.
    if (std::exchange(_isParticlesStarted, running) == running)
        return;
    _jet->SetAlpha(running ? 1 : 0);
    if (running) {
        _particles->Play();
        _soundManager->PlaySfx(WaterSound, "sfx", {}, true);
    } else {
        _particles->Stop();
        _soundManager->StopSound(SoundKeyType::key, WaterSound);
    }
}

void SuperFireZone::Describe(Fields& fields) {
    LocationSuperEventZone::Describe(fields);
    fields.Required("fires", _fires)
        .Required("hose", _hose)
        .Required("characterSprites", _characterSprites)
        .Authored("orrinPhrase", _orrinPhrase)
        .Authored("zone", _zone)
        .Required("poofFX", _poofFX);
}

void SuperFireZone::Init() {
    // The fires burn and can be put out from the start; Open only moves the view and brings in the
    // characters.
    _activated = true;
    for (SuperFireDragTarget* fire : _fires)
        fire->Init(*this);
    _soundManager->PlaySfx(CrackleSound, {}, {}, true);
    Start(Open());
}

Routine SuperFireZone::Open() {
    co_await ScrollHere();
    co_await Seconds(OpeningPause);
    _poofFX->Play();
    if (_orrinPhrase)
        _voiceManager->PlayVoice("superEvent_fire_needHelp");
    _characterSprites->SetAlpha(1, FadeSeconds);
}

void SuperFireZone::CompletedFire(SuperFireDragTarget& fire) {
    // A fire that is no longer listed is ignored, so it cannot be counted or cheered twice.
    if (_isCompleted || std::erase(_fires, &fire) == 0)
        return;
    ResetTimer();
    if (_fires.empty()) {
        _locationController->PlayParticles();
        _soundManager->StopSound(SoundKeyType::key, CrackleSound, FadeSeconds);
        After(CheerSeconds, [this] { Completed(); });
    }
    _soundManager->PlaySfx("s_fireOut");
    _soundManager->PlaySfx("s_goodTap");
    Encourage();
}

// Counts the fires left after the erase: in a zone1 with three fires, the phrase comes when the
// first one is out. Other counts pass without words.
void SuperFireZone::Encourage() {
    if (_zone == Zone::zone1 && _fires.size() == 2)
        _voiceManager->PlayRightWrongVoice("superEvent_fire_goodAction0");
    else if (_zone == Zone::zone2 && _fires.size() == 2)
        _voiceManager->PlayRightWrongVoice("superEvent_fire_goodAction1");
    else if (_zone == Zone::zone3 && _fires.size() == 1)
        _voiceManager->PlayRightWrongVoice("superEvent_fire_goodActionLast");
}

Routine SuperFireZone::Close() {
    _poofFX->Play();
    // Takes the hose out of the hand, even in the middle of a drag.
    _hose->Completed();
    // The fade ends after 0.5 + 0.2 = 0.7 seconds, within the one second before the zone is
    // switched off.
    _characterSprites->SetAlpha(0, FadeSeconds).Delay(FadeOutDelay);
    co_await Seconds(ClosingSeconds);
    ZoneCompleteEvent();
    GetObject().SetActive(false);
}

void SuperFireZone::FrameUpdate() {
    // The list can be empty during the 2.5 seconds of cheering before Completed runs, and then
    // there is no fire to pick.
    if (!_isCompleted && IsTipDue(WaitForTipTime) && !_fires.empty())
        _hose->Phantom()->Show(GetTransform(), Rng().Pick(_fires)->GetTransform(), PhantomSpeed);
}

} // namespace wisp
