/*
 * Turns the street's phone on and off and passes an answered call to the LocationManager. SetState
 * switches the collider, the calling state, the animator and the alerts together. While it rings,
 * IncRingsCounters keeps rescheduling itself until StopAlertAnimation cancels the pending call.
 * Answering goes from LaunchEvent through the manager's permission check to PickEvent, which asks
 * for a game cycle.
 */
#include "city/street/LocationPhone.h"

#include "city/street/LocationCamera.h"
#include "city/street/LocationManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"
#include "services/analytics/WispEventsSender.h"

namespace wisp {
namespace {

constexpr float RingSeconds = 5;
constexpr int RingsPerReminder = 5;

} // namespace

WISP_COMPONENT(LocationPhone);

void LocationPhone::Describe(Fields& fields) {
    LocationEventSos::Describe(fields);
    fields.Injected(_wispEventsSender).Injected(_voiceManager).Injected(_mainCamera);
    fields.Authored("alerts", _alerts)
        .Required("animator", _animator)
        .Authored("phoneSound", _phoneSound)
        .Authored("phoneRingVoice", _phoneRingVoice)
        .Authored("phoneRingFiveTimesVoice", _phoneRingFiveTimesVoice)
        .Authored("characterMoveOffset", _characterMoveOffset);
}

void LocationPhone::OnCreate() {
    LocationEventSos::OnCreate();
    _locationManager = &LocationManager::Of(*this);
    // The collider stays off until SetState(true) turns it on.
    SetColliderState(false);
}

void LocationPhone::SetState(bool state) {
    SetColliderState(state);
    SetCalling(state);
    _animator->SetBool("ringing", state);
    if (state)
        StartAlertAnimation();
    else
        StopAlertAnimation();
}

void LocationPhone::StartAlertAnimation() {
    for (ParticleSystem* alert : _alerts)
        alert->Play();
    // The sound's name is passed a second time as its tag, and StopAlertAnimation stops it by that
    // tag.
    _soundManager->PlaySfx(_phoneSound, _phoneSound, {}, true);
    _voiceManager->PlayVoice(_phoneRingVoice, _phoneRingVoice);
    IncRingsCounters();
}

void LocationPhone::StopAlertAnimation() {
    for (ParticleSystem* alert : _alerts)
        alert->Stop();
    _soundManager->StopSound(SoundKeyType::tag, _phoneSound);
    CancelDelayedCalls();
}

// StartAlertAnimation makes the first count at once, so from zero the fifth comes after 4 × 5 = 20
// seconds and plays the tip, then again 25 seconds later. Stopping doesn't reset the counter: a
// phone stopped at 3 goes on with 4.
void LocationPhone::IncRingsCounters() {
    if (++_ringsCounter % RingsPerReminder == 0)
        _voiceManager->PlayVoice(_phoneRingFiveTimesVoice, _phoneRingFiveTimesVoice);
    After(RingSeconds, [this] { IncRingsCounters(); });
}

bool LocationPhone::InCamera() const {
    return IsInView(*_mainCamera, GetTransform().Position());
}

void LocationPhone::ButtonAction() {
    _locationManager->MoveCharacterTo(*this);
}

void LocationPhone::LaunchEvent(LocationEventLauchType) {
    _locationManager->CheckActionPermission([this] { PickEvent(); });
}

void LocationPhone::PickEvent() {
    // Checked inside the permission callback, so it's the state at that moment that counts, not
    // the one when LaunchEvent was called.
    if (!_isActive)
        return;
    _wispEventsSender->WispFunnelsEventsGroup().ClickOnPhone();
    _locationManager->GameCycleActivation();
}

} // namespace wisp
