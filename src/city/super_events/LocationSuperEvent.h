#pragma once

#include "city/progress/UserData.h"
#include "engine/core/Component.h"
#include "framework/ids/PopupId.h"

#include <deque>

namespace wisp {

class AppTimeCounterService;
class IContentService;
class ISoundManager;
class IVoiceManager;
class LevelChanger;
class LocationCamera;
class LocationController;
class LocationEvent;
class LocationManager;
class LocationService;
class PopupManager;
class WispEventsSender;

namespace UserData {
class User;
}

/// One short task of a super event, played in the street.
class LocationSuperEventZone : public Component {
public:
    /// Its exit animation has ended.
    Event<> OnZoneComplete;

    void Describe(Fields& fields) override;

    /// Starts playing it.
    virtual void Init() = 0;

protected:
    /// Its task is done: it gives no more tips, and closes.
    void Completed();
    /// Its exit animation, which ends in ZoneCompleteEvent.
    virtual Routine Close() = 0;
    /// Cheers a task that is done, or completes the zone with praise after its last. True for the last.
    bool TaskDone(bool last);
    void ZoneCompleteEvent() { OnZoneComplete(); }
    /// Runs the tip timer on by a frame while the zone is played. True each time it comes round with no
    /// popup in the way.
    bool IsTipDue(float seconds);
    Tween ScrollHere();
    Tween CloseUp(float zoom, float height);
    Tween DrawBack();

    LocationController* _locationController = nullptr;
    LocationCamera* _locationCamera = nullptr;
    ISoundManager* _soundManager = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    bool _isCompleted = false;
    /// It is being played, and gives tips.
    bool _activated = false;
    float _waitForTipTimer = 0;

private:
    PopupManager* _popupManager = nullptr;
};

/// The adventure that opens a street's round: the phone rings, a popup tells what has happened, the zones
/// are played in turn, and last comes a repair game. Of all this only the SuperEventState is saved.
class LocationSuperEvent : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes up the saved state. Not called once the event is completed.
    void Init(UserData::LocationData& locationData);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    virtual void StartState();
    /// A subclass adds its popup, and the start of the zones.
    virtual void GeneratedState();
    virtual void CompletedPhase1State(bool sendAnalytics);

    /// Shows the popup now, or else when those that are open have closed; then `queuedAction` follows it.
    /// `onClosed` runs a second after it has closed.
    void ShowIntroPopup(PopupId popupId, Callback<> onClosed, Callback<> queuedAction = {});
    /// Starts the next zone or, after the last, the wait for the repair game.
    void InitNewZone();
    /// Notes in the progress how long the game had been played by now.
    void SaveStartedTime();
    const std::vector<Handle<LocationSuperEventZone>>& Zones() const { return _zones; }

    PopupManager* _popupManager = nullptr;
    Handle<LocationManager> _locationManager;
    /// The zones were finished during this visit.
    bool _isAfterPlaying = false;

private:
    void GenerateCircleHandler();
    void ZoneCompleteHandler();
    void CompletePhase1();
    void PopupCloseHandler(PopupId popupId);
    Routine HideCharacter();

    // Given to every super event, though none of the common steps needs them.
    LevelChanger* _levelChanger = nullptr;
    IContentService* _contentService = nullptr;
    WispEventsSender* _wispEventsSender = nullptr;
    LocationService* _locationService = nullptr;
    UserData::User* _user = nullptr;
    AppTimeCounterService* _appTimeCounterService = nullptr;

    /// The spot of the repair game.
    Handle<LocationEvent> _superEvent;
    /// Its scenery.
    Handle<Object> _rootObject;
    bool _setActiveOnInit = true;
    std::vector<Handle<LocationSuperEventZone>> _zones;
    /// The everyday scenery that makes way for it.
    std::vector<Handle<Object>> _hiddenUntilCompleted;

    UserData::LocationData* _locationData = nullptr;
    std::deque<Handle<LocationSuperEventZone>> _zonesQueue;
    Handle<LocationSuperEventZone> _currentZone;
    PopupId _introPopup = PopupId::None;
    Callback<> _onIntroClosed;
    PopupId _nextPopup = PopupId::None;
    Callback<> _nextPopupAction;
};

} // namespace wisp
