/*
 * Carries a super event from the ringing phone, through its intro popup and zones, to the repair
 * game's spot. Init enters at the saved state, and from there the steps call one another: the
 * generate-circle event leads to GeneratedState, a subclass then shows the popup and calls
 * InitNewZone, and an empty queue leads to CompletePhase1. A zone reports its end through
 * OnZoneComplete, which brings on the next. The state is saved before the step that belongs to it
 * runs.
 */
#include "city/super_events/LocationSuperEvent.h"

#include "city/hero/LocationCharacterController.h"
#include "city/progress/LocationService.h"
#include "city/progress/User.h"
#include "city/street/LocationCamera.h"
#include "city/street/LocationController.h"
#include "city/street/LocationEvent.h"
#include "city/street/LocationManager.h"
#include "city/street/LocationPhone.h"
#include "city/street/LocationScrollableArea.h"
#include "engine/core/Core.h"
#include "framework/device/AppTimeCounterService.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "services/analytics/WispEventsSender.h"

namespace wisp {
namespace {

constexpr float HeroFadeDelay = 0.5f;
constexpr float HeroFadeSeconds = 0.2f;
constexpr float QueuedActionDelay = 0.5f;
constexpr float AfterIntroDelay = 1;
constexpr float ScrollToSpotSeconds = 1;
constexpr float ScrollToZoneSeconds = 1;
constexpr float ZoomTime = 0.5f;

} // namespace

void LocationSuperEventZone::Describe(Fields& fields) {
    fields.Injected(_locationController).Injected(_locationCamera).Injected(_popupManager);
    fields.Injected(_soundManager).Injected(_voiceManager);
}

// Close has to end in ZoneCompleteEvent, since that is what makes the super event move on to the
// next zone. Clearing _activated first keeps IsTipDue false during the exit animation.
void LocationSuperEventZone::Completed() {
    _isCompleted = true;
    _activated = false;
    Start(Close());
}

bool LocationSuperEventZone::TaskDone(bool last) {
    // A finished task starts the wait for a tip over again.
    _waitForTipTimer = 0;
    if (!last) {
        _soundManager->PlaySfx("s_goodTap");
        return false;
    }
    Completed();
    _voiceManager->PlayRightWrongVoice("goodAction2");
    return true;
}

Tween LocationSuperEventZone::ScrollHere() {
    return _locationController->LocationManager().ScrollableArea().ScrollTo(GetTransform(),
                                                                            ScrollToZoneSeconds);
}

// Both movements start together and last ZoomTime, so waiting for the returned zoom tween covers
// the vertical move too.
Tween LocationSuperEventZone::CloseUp(float zoom, float height) {
    _locationCamera->MoveToY(height, ZoomTime);
    return _locationCamera->ZoomTo(zoom, ZoomTime);
}

Tween LocationSuperEventZone::DrawBack() {
    return CloseUp(LocationCamera::DefaultZoomValue, 0);
}

// Call it once a frame, as a call adds a whole frame's time while the zone is active. With 10
// seconds, a tip that falls due under an open popup is dropped, not postponed: the timer is
// already back at 0, so the next chance comes 10 seconds later.
bool LocationSuperEventZone::IsTipDue(float seconds) {
    if (!_activated || (_waitForTipTimer += Time().Delta()) < seconds)
        return false;
    _waitForTipTimer = 0;
    return !_popupManager->IsAnyPopupsOpened();
}

void LocationSuperEvent::Describe(Fields& fields) {
    fields.Injected(_levelChanger).Injected(_contentService);
    fields.Injected(_wispEventsSender).Injected(_locationService).Injected(_popupManager);
    fields.Injected(_user).Injected(_appTimeCounterService);
    fields.Required("superEvent", _superEvent)
        .Required("rootObject", _rootObject)
        .Authored("setActiveOnInit", _setActiveOnInit)
        .Authored("zones", _zones)
        .Authored("hiddenUntilCompleted", _hiddenUntilCompleted);
}

void LocationSuperEvent::OnCreate() {
    _locationManager = &LocationManager::Of(*this);
}

void LocationSuperEvent::OnActivate() {
    Listen(_popupManager->OnPopupClose, &LocationSuperEvent::PopupCloseHandler);
}

void LocationSuperEvent::OnDeactivate() {
    // StartState's subscription may still be waiting if the street is left before the phone is
    // answered.
    _locationService->OnGenerateCircle.Unsubscribe(this);
    if (_locationData && _locationData->superEventState == SuperEventState::generated)
        _wispEventsSender->WispFunnelsEventsGroup().SuperMinigame1Interrupt(_locationData->locationId);
}

// Keeps a pointer to the data, which must therefore outlive this component's use of it. The
// scenery is set before the state's step runs, so a subclass's override can still change it.
void LocationSuperEvent::Init(UserData::LocationData& locationData) {
    _locationData = &locationData;
    if (_setActiveOnInit)
        _rootObject->SetActive(true);
    for (Object* scenery : _hiddenUntilCompleted)
        scenery->SetActive(false);

    switch (locationData.superEventState) {
    case SuperEventState::start:
        StartState();
        break;
    case SuperEventState::generated:
        GeneratedState();
        break;
    case SuperEventState::completedPhase1:
        CompletedPhase1State(false);
        break;
    case SuperEventState::completed:
        break;
    }
}

void LocationSuperEvent::StartState() {
    _locationService->ResetGenerateCircleEvent();
    _locationService->OnGenerateCircle.Subscribe(this, &LocationSuperEvent::GenerateCircleHandler);
    _locationManager->Phone().SetState(true);
}

void LocationSuperEvent::GenerateCircleHandler() {
    // Unsubscribing first makes this happen once for a subscription, so the zones aren't queued
    // again by a later event.
    _locationService->OnGenerateCircle.Unsubscribe(this);
    _locationService->SetSuperEventState(_locationData->locationId, SuperEventState::generated);
    GeneratedState();
}

// Also reached from Init when the saved state is already generated. The queue is then filled from
// the full list, so an interrupted visit begins again with the first zone.
void LocationSuperEvent::GeneratedState() {
    _wispEventsSender->WispFunnelsEventsGroup().SuperMinigame1Start(_locationData->locationId);
    Start(HideCharacter());
    // Takes scrolling away from the child; zones can still move the street with ScrollHere.
    _locationManager->ScrollableArea().SetActive(false);
    _zonesQueue.assign(_zones.begin(), _zones.end());
}

Routine LocationSuperEvent::HideCharacter() {
    co_await Seconds(HeroFadeDelay);
    co_await _locationManager->LocationCharacter().SetAlpha(0, HeroFadeSeconds);
    _locationManager->LocationCharacter().SetActive(false);
}

// The id and `onClosed` are kept in both cases, so PopupCloseHandler knows the popup when it
// closes. `queuedAction` is used just for a popup that had to wait; if it is shown at once, the
// action is dropped.
void LocationSuperEvent::ShowIntroPopup(PopupId popupId, Callback<> onClosed, Callback<> queuedAction) {
    _introPopup = popupId;
    _onIntroClosed = std::move(onClosed);
    if (_popupManager->IsAnyPopupsOpened()) {
        _nextPopup = popupId;
        _nextPopupAction = std::move(queuedAction);
    } else {
        _popupManager->ShowPopup(popupId);
    }
}

// Say popup A is open and the intro is queued. When A closes and nothing else is open, the intro
// is shown and its queued action follows 0.5 seconds later. Emptying _nextPopup sends the intro's
// own close to the second branch, which runs `onClosed` after 1 second.
void LocationSuperEvent::PopupCloseHandler(PopupId popupId) {
    if (_nextPopup != PopupId::None) {
        if (_popupManager->IsAnyPopupsOpened())
            return;
        _popupManager->ShowPopup(std::exchange(_nextPopup, PopupId::None));
        After(QueuedActionDelay, _nextPopupAction);
    } else if (popupId == _introPopup) {
        After(AfterIntroDelay, std::exchange(_onIntroClosed, {}));
    }
}

void LocationSuperEvent::SaveStartedTime() {
    _user->UserInfo().superCatStartedTime = static_cast<float>(_appTimeCounterService->TotalSessionTimer());
    _user->Save();
}

void LocationSuperEvent::InitNewZone() {
    if (_zonesQueue.empty()) {
        CompletePhase1();
        return;
    }
    _currentZone = _zonesQueue.front();
    // The zone leaves the queue and is subscribed to before Init, so even one that completed
    // during Init would lead on to the next correctly.
    _zonesQueue.pop_front();
    _currentZone->OnZoneComplete.Subscribe(this, &LocationSuperEvent::ZoneCompleteHandler);
    _currentZone->Init();
}

void LocationSuperEvent::ZoneCompleteHandler() {
    // Must come before InitNewZone, which puts another zone in _currentZone.
    _currentZone->OnZoneComplete.Unsubscribe(this);
    InitNewZone();
}

void LocationSuperEvent::CompletePhase1() {
    _locationService->SetSuperEventState(_locationData->locationId, SuperEventState::completedPhase1);
    // Set before the call below, so an override can tell zones finished just now from a state
    // loaded by Init.
    _isAfterPlaying = true;
    CompletedPhase1State(true);
}

// Init passes false, as the finish belongs to an earlier visit. Scrolling and the hero are
// switched off here as well because that path doesn't go through GeneratedState.
void LocationSuperEvent::CompletedPhase1State(bool sendAnalytics) {
    if (sendAnalytics)
        _wispEventsSender->WispFunnelsEventsGroup().SuperMinigame1Finish(_locationData->locationId);
    _locationManager->ScrollableArea().SetActive(false);
    _locationManager->LocationCharacter().SetActive(false);
    _locationManager->ScrollableArea().ScrollTo(_superEvent->GetTransform(), ScrollToSpotSeconds);
    _superEvent->Refresh(LocationManager::SosBubleTimeShowing);
}

} // namespace wisp
