/*
 * Breaks the storm, opens its zones and brings the crane back to the quay once the cargo is
 * gathered. GeneratedState sets up both steps as callbacks: BreakStorm swaps the quay's crane for
 * the weather, and StartZones opens the next zone. CompletedPhase1State puts the crane back and
 * lets her ask for help.
 */
#include "city/super_events/storm/LocationSuperEventStorm.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {
namespace {

constexpr float StormDelay = 0.5f;
constexpr float WaitForTipTime = 10;

} // namespace

WISP_COMPONENT(LocationSuperEventStorm);

void LocationSuperEventStorm::Describe(Fields& fields) {
    LocationSuperEvent::Describe(fields);
    fields.Injected(_soundManager)
        .Injected(_voiceManager)
        .Required("storm", _storm)
        .Required("crane", _crane);
}

// Phrases that are playing or queued would otherwise outlast the event's object.
void LocationSuperEventStorm::OnDeactivate() {
    LocationSuperEvent::OnDeactivate();
    _voiceManager->StopCurrentVoiceAndQueue();
}

void LocationSuperEventStorm::FrameUpdate() {
    if (_activated && (_waitForTipTimer += Time().Delta()) >= WaitForTipTime)
        _waitForTipTimer = 0;
}

void LocationSuperEventStorm::GeneratedState() {
    LocationSuperEvent::GeneratedState();
    const Callback<> breakStorm(this, &LocationSuperEventStorm::BreakStorm);
    // Asked before ShowIntroPopup, so that the intro itself is not among the popups counted here.
    if (!_popupManager->IsAnyPopupsOpened())
        After(StormDelay, breakStorm);
    ShowIntroPopup(PopupId::SuperEventStorm, {this, &LocationSuperEventStorm::StartZones}, breakStorm);
    SaveStartedTime();
}

void LocationSuperEventStorm::BreakStorm() {
    _storm->SetActive(true);
    _crane->SetActive(false);
    _soundManager->PlaySfx("s_thunder");
    _soundManager->PlaySfx("s_storm", {}, {}, true);
}

void LocationSuperEventStorm::StartZones() {
    InitNewZone();
    // The hint is left out while a popup is open, but the zone is started in either case.
    if (!_popupManager->IsAnyPopupsOpened())
        _voiceManager->PlayTutorialVoice("v_superEventStormFindAllCargo");
}

void LocationSuperEventStorm::CompletedPhase1State(bool sendAnalytics) {
    _crane->SetActive(true);
    LocationSuperEvent::CompletedPhase1State(sendAnalytics);
    // Praise for the cargo depends on _isAfterPlaying; the call for help comes either way.
    if (_isAfterPlaying)
        _voiceManager->PlayRightWrongVoice("v_superEventStormCollectedAllCargo");
    _voiceManager->PlayRightWrongVoice("v_superEventStormIvelleNeedHelp");
    _activated = true;
}

} // namespace wisp
