/*
 * Derives a move from the number of events completed in the selected location, and carries it out.
 * A request looks up the target in a small table of super events. If the target's super event is
 * still to be played, its popup is shown and the move waits for it to close; otherwise the
 * location changes at once.
 */
#include "city/moves/LocationTransitionController.h"

#include "city/progress/LocationService.h"
#include "city/progress/PutsAdsFirst.h"
#include "city/street/LocationController.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/ui/popups/PopupManager.h"

#include <algorithm>

namespace wisp {
namespace {

struct SuperPopup {
    LocationId location;
    PopupId popup;
};

constexpr SuperPopup SuperPopups[] = {{LocationId::Avenue, PopupId::SuperEventCat},
                                      {LocationId::Suburb, PopupId::SuperEventFire},
                                      {LocationId::Docks, PopupId::SuperEventStorm}};

/// Where ads stand before the Suburb, the early move must not lead into it.
LocationId EarlyMoveOrigin(MonetizationType type) {
    return PutsAdsFirst(type) ? LocationId::Suburb : LocationId::Avenue;
}

} // namespace

void LocationTransitionController::Describe(Fields& fields) {
    fields.Injected(_popupManager)
        .Injected(_sessionService)
        .Injected(_locationService)
        .Injected(_locationController)
        .Injected(_monetizationController);
}

LocationId LocationTransitionController::TransitionLocation(LocationId from, int completedEvents) const {
    // Counts of 9 and 18 end a round in any location. A count of 3 matters only at the early
    // origin, and 12 does not repeat it. Zero passes the remainder test too, so only the
    // comparison in IsTransitionRequired can hold a move back at that count.
    const bool early = completedEvents == EventsBeforeEarlyMove &&
                       from == EarlyMoveOrigin(_monetizationController->MonetizationType());
    return early || completedEvents % EventsPerRound == 0 ? LocationService::GetNextLocation(from)
                                                          : LocationId::None;
}

LocationId LocationTransitionController::TransitionLocation() const {
    const auto* data = _locationService->GetLocationData(_sessionService->SelectedLocation());
    return data ? TransitionLocation(data->locationId, data->completedGameEvents) : LocationId::None;
}

bool LocationTransitionController::IsTransitionRequired() const {
    const auto* data = _locationService->GetLocationData(_sessionService->SelectedLocation());
    // When the two counts are equal the move at this count has been dealt with, and the signpost
    // stays quiet until another event is counted.
    return data && data->completedGameEvents != data->lastTransitionCompleteGameEvents &&
           TransitionLocation() != LocationId::None;
}

void LocationTransitionController::MakeTransition() {
    const LocationId target = TransitionLocation();
    // A target without a row, None included, ends the request here and leaves _isMoving untouched.
    if (const auto* row = std::ranges::find(SuperPopups, target, &SuperPopup::location);
        row != std::end(SuperPopups))
        MakeTransition(!_locationService->IsSuperEventCompleted(target), row->popup);
}

void LocationTransitionController::MakeTransition(bool withPopup, PopupId popupId) {
    // The flag is never lowered here, so a second request while the popup is open neither
    // subscribes again nor moves twice.
    if (std::exchange(_isMoving, true))
        return;
    if (!withPopup)
        return Transition();
    _popupManager->OnPopupClose.Subscribe(this, &LocationTransitionController::PopupCloseHandler);
    _popupManager->ShowPopup(popupId);
}

void LocationTransitionController::Transition() {
    // The target is worked out afresh, not carried over from the request, so the progress must not
    // change while the popup is open.
    _locationController->LocationChange(TransitionLocation());
}

void LocationTransitionController::PopupCloseHandler(PopupId popupId) {
    // The event reports other popups as well; their closing must not set off the move.
    if (std::ranges::count(SuperPopups, popupId, &SuperPopup::popup) == 0)
        return;
    _popupManager->OnPopupClose.Unsubscribe(this);
    Transition();
}

} // namespace wisp
