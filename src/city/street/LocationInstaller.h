/*
 * Declares the factory that creates streets and bubbles under a given parent, and the scene
 * installer that makes it and the scene's controllers and cameras available for injection.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "framework/ids/LocationId.h"

namespace wisp {

class Camera;
class LocationCamera;
class LocationController;
class LocationEventSos;
class LocationGuiController;
class LocationManager;

class LocationsFactory : public Service {
public:
    // LocationPath puts the street's name in place of {0}: the name "Suburb" gives
    // "Locations/Suburb/LocationRoot". Resources must be laid out to match.
    static constexpr std::string_view LocationsResourcesPath = "Locations/{0}/LocationRoot";
    static constexpr std::string_view SosResourcesPath = "Locations/SOS";

    static std::string LocationPath(LocationId locationId);

    LocationManager& LoadLocation(LocationId locationId, Object& parent) const;
    LocationEventSos& GetNewSos(Object& parent) const;
};

class LocationInstaller : public SceneInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Handle<LocationController> _locationController;
    Handle<LocationGuiController> _locationGuiController;
    Handle<LocationCamera> _locationCamera;
    Handle<Camera> _mainCamera;
    /// The camera that draws the street. Bound last, so a plain Camera is this one.
    Handle<Camera> _worldCamera;
};

} // namespace wisp
