/*
 * Adds the cat to the common course of a super event: it stays hidden until the zones are
 * finished, then calls the child to search. The base steps do the queueing and saving, and these
 * overrides add the popup, the voices and the repeated sounds. StartZones is handed over as the
 * popup's closing callback, so the first zone waits for it.
 */
#include "city/super_events/cat/LocationSuperEventCat.h"

#include "city/super_events/cat/SuperCatZone.h"
#include "engine/core/Core.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {
namespace {

constexpr float WaitForTipTime = 10;
constexpr float MeowSeconds = 3;

} // namespace

WISP_COMPONENT(LocationSuperEventCat);

void LocationSuperEventCat::Describe(Fields& fields) {
    LocationSuperEvent::Describe(fields);
    fields.Injected(_soundManager).Injected(_voiceManager);
    fields.Required("cat", _cat);
}

void LocationSuperEventCat::StartState() {
    LocationSuperEvent::StartState();
    _cat->SetActive(false);
}

void LocationSuperEventCat::GeneratedState() {
    // The base fills the zone queue, which StartZones will need.
    LocationSuperEvent::GeneratedState();
    _cat->SetActive(false);
    ShowIntroPopup(PopupId::SuperEventCat, {this, &LocationSuperEventCat::StartZones});
    SaveStartedTime();
}

void LocationSuperEventCat::StartZones() {
    InitNewZone();
    // The first zone may have opened a popup of its own, and the notice is then left out.
    if (!_popupManager->IsAnyPopupsOpened())
        _voiceManager->PlayVoice("superEvent_cat_notice_start");
}

void LocationSuperEventCat::CompletedPhase1State(bool sendAnalytics) {
    _cat->SetActive(true);
    // Nothing of the zones is saved, so on a later visit the boards are filled again as the child left them.
    for (const LocationSuperEventZone* zone : Zones())
        zone->GetObject().Require<SuperCatZone>().ShowDone();
    LocationSuperEvent::CompletedPhase1State(sendAnalytics);
    // Tips start counting now, at 10 and 20 seconds and so on, alongside the chain below: a meow,
    // the call to search when it ends, and after that a meow at 3-second intervals.
    Every(WaitForTipTime, WaitForTipTime, [this] { PlaySearchTip(); });
    _soundManager->PlaySfx("s_Meow", {}, {this, &LocationSuperEventCat::CallToSearch});
}

void LocationSuperEventCat::CallToSearch() {
    _voiceManager->PlayVoice("superEvent_cat_find_start", {}, {this, &LocationSuperEventCat::RepeatingMeow});
}

void LocationSuperEventCat::RepeatingMeow() {
    Every(MeowSeconds, MeowSeconds, [this] { _soundManager->PlaySfx("s_Meow"); });
}

void LocationSuperEventCat::PlaySearchTip() {
    if (!_popupManager->IsAnyPopupsOpened())
        _voiceManager->PlayTutorialVoice("superEvent_cat_find_tip");
}

} // namespace wisp
