#pragma once

#include "engine/core/Component.h"
#include "framework/ids/LocationId.h"

namespace wisp {

class IAdsServices;
class ILocationService;
class ISessionService;
class Input;
class LevelChanger;
class LocationCamera;
class LocationEvent;
class LocationGuiController;
class LocationManager;
class LocationsFactory;
class ParticleSystem;

namespace UserData {
class User;
}

/// Opens the Locations scene with the session's street, and leaves it for a repair game or the next street.
class LocationController : public Component {
public:
    /// A spot has started its repair game.
    Event<> OnPickedEvent;

    void Describe(Fields& fields) override;

    wisp::LocationManager& LocationManager() const { return *_locationManager; }
    /// The scene opened on the way back from a repair game.
    bool ReturnFromEvent() const { return _returnFromEvent; }

    void PickEvent(const LocationEvent& locationEvent);
    void LocationChange(LocationId locationId);
    /// Uses up the move that is due, whether it is taken or declined. At the end of a round, the street
    /// starts over with its super event.
    void ConsumeTransition();
    void PlayParticles() const;

private:
    void OnCreate() override;

    UserData::User* _user = nullptr;
    LevelChanger* _levelChanger = nullptr;
    ISessionService* _sessionService = nullptr;
    ILocationService* _locationService = nullptr;
    LocationsFactory* _locationsFactory = nullptr;
    LocationCamera* _locationCamera = nullptr;
    LocationGuiController* _guiController = nullptr;
    IAdsServices* _adsServices = nullptr;
    Input* _input = nullptr;
    Handle<Object> _worldRoot;
    std::vector<Handle<ParticleSystem>> _winFX;

    Handle<wisp::LocationManager> _locationManager;
    bool _returnFromEvent = false;
};

} // namespace wisp
