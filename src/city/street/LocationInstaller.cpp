/*
 * Loads street roots and bubbles from their resource paths, and binds the objects of the street
 * scene so that others can have them injected. The factory is bound by type, while the controllers
 * and cameras are instances that must be set in the scene.
 */
#include "city/street/LocationInstaller.h"

#include "city/gui/LocationGuiController.h"
#include "city/moves/LocationTransitionController.h"
#include "city/street/LocationCamera.h"
#include "city/street/LocationController.h"
#include "city/street/LocationEventSos.h"
#include "city/street/LocationManager.h"
#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"

namespace wisp {

std::string LocationsFactory::LocationPath(LocationId locationId) {
    return fmt::format(LocationsResourcesPath, NameOf(locationId));
}

LocationManager& LocationsFactory::LoadLocation(LocationId locationId, Object& parent) const {
    return Instantiate(LocationPath(locationId), &parent).Require<LocationManager>();
}

LocationEventSos& LocationsFactory::GetNewSos(Object& parent) const {
    return Instantiate(SosResourcesPath, &parent).Require<LocationEventSos>();
}

WISP_COMPONENT(LocationInstaller);

void LocationInstaller::Describe(Fields& fields) {
    fields.Required("locationController", _locationController)
        .Required("locationGuiController", _locationGuiController)
        .Required("locationCamera", _locationCamera)
        .Required("mainCamera", _mainCamera)
        .Required("worldCamera", _worldCamera);
}

void LocationInstaller::InstallBindings(Container& container) {
    container.Bind<LocationsFactory>();
    container.BindInstance(*_locationController);
    container.BindInstance(*_locationGuiController);
    container.BindInstance(*_locationCamera);
    // This and the next line bind the same type, so their order matters. Swapped, they would give
    // the other camera to whoever asks for a plain Camera, as LocationEvent does for its
    // `_mainCamera`.
    container.BindInstance(*_mainCamera);
    container.BindInstance(*_worldCamera);
    container.Bind<LocationTransitionController>();
}

} // namespace wisp
