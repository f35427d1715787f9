/*
 * Starts the fire zones, either after a short delay or through the intro popup, and tidies up when
 * the first phase is over. Both ways in share one callback, which opens the next zone.
 */
#include "city/super_events/fire/LocationSuperEventFire.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {
namespace {

constexpr float ZonesDelay = 1;

} // namespace

WISP_COMPONENT(LocationSuperEventFire);

void LocationSuperEventFire::Describe(Fields& fields) {
    LocationSuperEvent::Describe(fields);
    fields.Injected(_levelChanger).Injected(_voiceManager);
}

void LocationSuperEventFire::GeneratedState() {
    LocationSuperEvent::GeneratedState();
    const Callback<> startZones(this, [this] { InitNewZone(); });
    // The move from another street has shown the popup already.
    if (_levelChanger->PreviousScene() == _levelChanger->CurrentLevel())
        After(ZonesDelay, startZones);
    else
        ShowIntroPopup(PopupId::SuperEventFire, startZones);
}

void LocationSuperEventFire::CompletedPhase1State(bool sendAnalytics) {
    // The base class handles the state first; the zones are switched off afterwards, whether or
    // not they were played in this visit.
    LocationSuperEvent::CompletedPhase1State(sendAnalytics);
    // The fires may have been put out in an earlier visit.
    for (LocationSuperEventZone* zone : Zones())
        zone->GetObject().SetActive(false);
    // Whatever is still being said or queued is dropped, so the closing phrase does not have to
    // wait behind it. With a popup open the phrase is left out.
    _voiceManager->StopCurrentVoiceAndQueue();
    if (!_popupManager->IsAnyPopupsOpened())
        _voiceManager->PlayVoice("superEvent_fire_end");
}

} // namespace wisp
