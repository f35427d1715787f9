/*
 * Runs a street's traffic as an endless loop of a pause and then one trip. Road supplies the wait
 * and the trip; this code adds the gate on the super event and narrows the cars to those available
 * at that moment.
 */
#include "city/traffic/LocationsTraficController.h"

#include "city/progress/ILocationService.h"
#include "city/traffic/LocationsCarAnimations.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"

namespace wisp {

WISP_COMPONENT(LocationsTraficController);

void LocationsTraficController::Describe(Fields& fields) {
    Road::Describe(fields);
    fields.Authored("enabledOnSuperEvent", _enabledOnSuperEvent)
        .Injected(_locationService)
        .Injected(_sessionService);
}

Routine LocationsTraficController::Run() {
    const LocationId location = _sessionService->SelectedLocation();
    for (;;) {
        // Pausing before the check makes a closed street wait each round too, instead of spinning.
        co_await Pause();
        if (_enabledOnSuperEvent || _locationService->IsSuperEventCompleted(location))
            co_await SpawnCar(AvailableCars());
    }
}

Road::Cars LocationsTraficController::AvailableCars() const {
    Cars cars = _cars;
    std::erase_if(cars, [](const auto& car) { return !car->IsAvailable(); });
    return cars;
}

} // namespace wisp
