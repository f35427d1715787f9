/*
 * Loads the street that the session names, and leaves the scene by writing the next choice into
 * the session and then loading a level. PickEvent leads to the gameplay level after a zoom, and
 * LocationChange opens the same scene again with another street. Both rely on the session being
 * set before the load starts, as OnCreate reads it.
 */
#include "city/street/LocationController.h"

#include "city/gui/LocationGuiController.h"
#include "city/moves/LocationGuiCyclesPanel.h"
#include "city/moves/LocationTransitionController.h"
#include "city/progress/ILocationService.h"
#include "city/progress/User.h"
#include "city/street/LocationCamera.h"
#include "city/street/LocationEvent.h"
#include "city/street/LocationInstaller.h"
#include "city/street/LocationManager.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IAdsServices.h"
#include "framework/scenes/LevelChanger.h"

namespace wisp {

WISP_COMPONENT(LocationController);

void LocationController::Describe(Fields& fields) {
    fields.Injected(_user)
        .Injected(_levelChanger)
        .Injected(_sessionService)
        .Injected(_locationService)
        .Injected(_locationsFactory)
        .Injected(_locationCamera)
        .Injected(_guiController)
        .Injected(_adsServices)
        .Injected(_input);
    fields.Required("worldRoot", _worldRoot).Authored("winFX", _winFX);
}

void LocationController::OnCreate() {
    const LocationId locationId = _sessionService->SelectedLocation();
    _locationManager = &_locationsFactory->LoadLocation(locationId, *_worldRoot);
    _locationManager->Init(locationId);
    // Kept here because the session's event changes once a spot is picked or the street is left.
    _returnFromEvent = _sessionService->SelectedEvent() != EventId::none;
    _guiController->InstantiateProgressBar();
    _locationManager->Activate();
}

void LocationController::PickEvent(const LocationEvent& locationEvent) {
    // Held until the zoom is over, so that no second spot can be picked on the way in.
    _input->Block(*this);
    _locationCamera->SetInputEnabled(false);
    _sessionService->SetEvent(locationEvent.EventId());
    _adsServices->SetLastGameplayAccessType(locationEvent.AccessType());
    const auto onZoomed = [this] {
        _input->Unblock(*this);
        _levelChanger->StartLoadLevel(LevelId::Gameplay, true);
    };
    _locationCamera->EventZoomIn(locationEvent.Focus(), {this, onZoomed});
    // Fires while the zoom has only just begun, before the level starts to load.
    OnPickedEvent();
}

void LocationController::LocationChange(LocationId locationId) {
    // Has to come before the session gets its new street, because it looks up the one being left
    // by the selected location. The next line needs the old value for the same reason.
    ConsumeTransition();
    _sessionService->SetLocationFromLocation(_sessionService->SelectedLocation());
    _sessionService->SetLocation(locationId);
    // Without this, the next scene could take itself for a return from a repair game.
    _sessionService->SetEvent(EventId::none);
    _levelChanger->StartLoadLevel(LevelId::Locations, true);
}

void LocationController::ConsumeTransition() {
    // A reference into the stored data, so the changes below are what Save writes.
    UserData::LocationData& data = *_locationService->GetLocationData(_sessionService->SelectedLocation());
    data.lastTransitionCompleteGameEvents = data.completedGameEvents;
    // True at whole multiples: if a round had 5 events, 5 and 10 would pass and 7 would not. A
    // count of 0 passes as well.
    if (data.completedGameEvents % LocationTransitionController::EventsPerRound == 0) {
        _guiController->CyclesPanel().ForceResetProgressBar();
        data.superEventState = SuperEventState::start;
    }
    _user->Save();
}

void LocationController::PlayParticles() const {
    for (ParticleSystem* effect : _winFX)
        effect->Play();
}

} // namespace wisp
