#pragma once

#include "city/hero/ILocationCharacterTarget.h"
#include "city/progress/UserData.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class Camera;
class Face;
class IAdvertismentController;
class IContentService;
class IInternetConnection;
class ILocationService;
class Input;
class LocationController;
class LocationEventSos;
class LocationManager;
class LocationsFactory;
class ParticleSystem;
class WispEventsSender;

/// The spot of one repair event. While the event waits, it looks broken, shows a bubble, and starts its
/// repair game when the hero gets there.
class LocationEvent : public AbstractButton, public ILocationCharacterTarget {
public:
    void Describe(Fields& fields) override;

    wisp::EventId EventId() const { return _eventId; }
    /// Its slot, or null while the event is not in the cycle.
    UserData::EventCurrentStateData* EventState() const;
    bool IsWaiting() const;
    EventAccessType AccessType() const;
    /// It starts only after an ad.
    bool IsBehindAd() const;
    /// Where the camera looks when it is close up.
    Transform& Focus() const { return _focus ? *_focus : GetTransform(); }

    int Priority() const override { return 2; }
    /// Exactly while its bubble shows.
    bool IsActive() const override;
    bool InCamera() const override;
    Transform& MoveTarget() const override { return _sosParent ? *_sosParent : GetTransform(); }
    float Offset() const override { return _characterMoveOffset; }
    void LaunchEvent(LocationEventLauchType launchType) override;

    /// Shows or hides the bubble as its slot says. A new bubble grows for `time` seconds.
    virtual void Refresh(float time);
    /// Shows its joy at having been mended.
    void Celebrate();
    /// As a tap does, sound included.
    void Click() { Action(); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void ButtonAction() override;

    void PickEvent(LocationEventLauchType launchType);
    void PlayForEvent();
    void SosShow(float time);
    void SosHide();
    void SetBroken(bool broken, float seconds);

    WispEventsSender* _wispEventsSender = nullptr;
    ILocationService* _locationService = nullptr;
    IContentService* _contentService = nullptr;
    IInternetConnection* _internetConnection = nullptr;
    LocationsFactory* _locationsFactory = nullptr;
    LocationController* _locationController = nullptr;
    IAdvertismentController* _advertismentController = nullptr;
    Camera* _mainCamera = nullptr;
    Input* _input = nullptr;
    Handle<LocationManager> _locationManager;

    wisp::EventId _eventId = EventId::none;
    Handle<LocationEventSos> _sos;
    Handle<Transform> _sosParent;
    Handle<Transform> _focus;
    Handle<Face> _face;
    /// The hidden parts of its picture that show while it is broken.
    std::vector<Handle<Object>> _eventVisualSprRenderers;
    /// The parts that are gone meanwhile.
    std::vector<Handle<Object>> _missingParts;
    std::vector<Handle<ParticleSystem>> _eventParticleEffect;
    Handle<ParticleSystem> _mendedEffect;
    std::string _mendedSound;
    float _characterMoveOffset = DefaultOffset;
};

} // namespace wisp
