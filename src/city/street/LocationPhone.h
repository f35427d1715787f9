/*
 * Joins two roles in one component: a street SOS event that can be switched to ringing, and a
 * target that the character can be sent to. The target's overrides answer from the phone's own
 * transform and fields, while the private methods run the ringing and the answer.
 */
#pragma once

#include "city/hero/ILocationCharacterTarget.h"
#include "city/street/LocationEventSos.h"

namespace wisp {

class Animator;
class Camera;
class IVoiceManager;
class LocationManager;
class ParticleSystem;
class WispEventsSender;

/// Rings while the street has no cycle to play. Answering it asks for the next one.
class LocationPhone : public LocationEventSos, public ILocationCharacterTarget {
public:
    void Describe(Fields& fields) override;

    /// Starts or stops the ringing.
    void SetState(bool state);

    int Priority() const override { return 3; }
    bool IsActive() const override { return _isActive; }
    bool InCamera() const override;
    Transform& MoveTarget() const override { return GetTransform(); }
    float Offset() const override { return _characterMoveOffset; }
    void LaunchEvent(LocationEventLauchType launchType) override;

private:
    void OnCreate() override;
    void ButtonAction() override;

    void StartAlertAnimation();
    void StopAlertAnimation();
    void IncRingsCounters();
    void PickEvent();

    WispEventsSender* _wispEventsSender = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    Camera* _mainCamera = nullptr;
    // Set in OnCreate, unlike the three pointers above, which are injected through Describe.
    Handle<LocationManager> _locationManager;

    std::vector<Handle<ParticleSystem>> _alerts;
    /// Gets the parameter "ringing".
    Handle<Animator> _animator;
    // These three names are defaults that authored data may replace. This one also serves as the
    // tag for stopping the sound.
    std::string _phoneSound = "s_Phone";
    std::string _phoneRingVoice = "locations_phone_startRing";
    std::string _phoneRingFiveTimesVoice = "locations_phone_tip";
    float _characterMoveOffset = DefaultOffset;

    // Runs on through stops and restarts of the ringing.
    int _ringsCounter = 0;
};

} // namespace wisp
