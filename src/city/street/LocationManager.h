#pragma once

#include "city/hero/ILocationCharacterTarget.h"
#include "city/progress/UserData.h"
#include "engine/core/Component.h"
#include "framework/ids/PopupId.h"

namespace wisp {

class BaseEventsSender;
class IContentService;
class IDebugPanel;
class IMonetizationController;
class ISessionService;
class IVoiceManager;
class Input;
class LevelChanger;
class LocationCamera;
class LocationCharacterController;
class LocationEvent;
class LocationGuiController;
class LocationPhone;
class LocationService;
class LocationRewardManager;
class LocationScrollableArea;
class LocationSuperEvent;
class LocationTransitionController;
class PopupManager;
class RewardsController;

namespace UserData {
class User;
}

/// The root of a street. It decides what comes first on entry, and keeps the phone and the bubbles in step
/// with the saved cycle. The street's spots, phone, hero and super event are found below it.
class LocationManager : public Component {
public:
    static constexpr float SosBubleTimeShowing = 0.5f;

    /// The manager of the street that this is part of. Throws a ContentError outside one.
    static LocationManager& Of(const Component& part);

    void Describe(Fields& fields) override;

    void Init(wisp::LocationId locationId);
    /// Begins with the gate, the super event, the return from a repair game, or the fly-over.
    void Activate();

    wisp::LocationId LocationId() const { return _locationId; }
    UserData::LocationData& LocationData() const { return *_locationData; }
    LocationCharacterController& LocationCharacter() const { return *_locationCharacter; }
    LocationScrollableArea& ScrollableArea() const { return *_scrollableArea; }
    LocationPhone& Phone() const { return *_phone; }
    /// Null for an event of another street.
    LocationEvent* GetLocationEvent(EventId eventId) const;
    /// The spot that the player has just come back from, if any.
    ILocationCharacterTarget* SpawnTopPriorityEvent() const { return _spawnTopPriorityEvent; }
    /// The fly-over is still to come, or running.
    bool NeedProletka() const;

    void RefreshPhone();
    void RefreshEvents(float time);
    /// The phone was answered.
    void GameCycleActivation();
    /// Runs the action unless the street has still to be unlocked.
    void CheckActionPermission(const std::function<void()>& action) const;

    /// The most pressing kind of target there is: the phone, else the spots, else the decorations.
    std::vector<ILocationCharacterTarget*> GetMoveTargets(bool ignoreInCamera) const;
    bool AnyTargetOnCamera() const;

    /// The fly-over: along the street to its far end, and back to the hero.
    void LocationPresent();
    void BackToMenuChoose();
    void MoveCharacterTo(ILocationCharacterTarget& target);

private:
    void OnInjected() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnDeactivate() override;

    bool IsGatedByAds() const;
    void ShowGate();
    void PopupSuburbOpenForAdsCloseHandler(PopupId popupId);
    void EnterSuperEvent();
    void EnterRegularPlay();
    void ReturnFrom(LocationEvent& spot);
    void ShowProgress();
    void AfterZoomOut();
    Routine FlyOver();
    void CompleteCircleHandler(wisp::LocationId locationId, bool isSuperEvent);
    void GenerateCycle();

    bool IsSuperEventCompleted() const {
        return _locationData->superEventState == SuperEventState::completed;
    }
    bool WasPresented() const;
    bool HasWaitingEvents() const;
    std::vector<ILocationCharacterTarget*> ActiveSpots(bool ignoreInCamera) const;

    UserData::User* _user = nullptr;
    LocationGuiController* _guiController = nullptr;
    PopupManager* _popupManager = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    LocationService* _locationService = nullptr;
    ISessionService* _sessionService = nullptr;
    IContentService* _contentService = nullptr;
    LocationCamera* _locationCamera = nullptr;
    LevelChanger* _levelChanger = nullptr;
    IMonetizationController* _monetizationController = nullptr;
    BaseEventsSender* _baseEventsSender = nullptr;
    IDebugPanel* _debugPanel = nullptr;
    LocationTransitionController* _transitionController = nullptr;
    RewardsController* _rewardsController = nullptr;
    Input* _input = nullptr;

    Handle<LocationScrollableArea> _scrollableArea;
    Handle<LocationRewardManager> _rewardManager;
    Handle<LocationPhone> _phone;
    Handle<LocationSuperEvent> _superEvent;
    std::vector<Handle<LocationEvent>> _events;
    Handle<LocationCharacterController> _locationCharacter;
    /// For whoever lays the street out; hidden on entry.
    Handle<Object> _presentationObj;
    std::string _tipBubbleVoice = "locations_tip_bubbles";

    wisp::LocationId _locationId = LocationId::None;
    UserData::LocationData* _locationData = nullptr;
    Handle<ILocationCharacterTarget> _spawnTopPriorityEvent;
    float _soundTime = 0;
    bool _proletkaInProgress = false;
};

} // namespace wisp
