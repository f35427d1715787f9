#pragma once

#include "engine/core/Component.h"
#include "framework/ids/EventId.h"
#include "framework/ids/LocationId.h"
#include "framework/ids/PopupId.h"
#include "repair/scene/GameplayState.h"

namespace wisp {

class AfterWinRules;
class GameplayEvent;
class GameplayPanel;
class IAdsServices;
class IDebugPanel;
class ILocationService;
class ISessionService;
class LevelChanger;
class ParticleSystem;
class PopupManager;
class WispEventsSender;

/// Plays the session's event, from its template to the win popup.
class GameplayController : public Component {
public:
    static constexpr std::string_view EventResourcesPath = "Gameplay/Events/{0}/{1}";

    wisp::Event<GameplayState> OnGameplayStateChanged;

    static std::string EventPath(LocationId location, EventId event);

    void Describe(Fields& fields) override;

    GameplayEvent& Event() const { return *_event; }
    /// What the event stands on, and what drifts against a dragged tool.
    Transform& WorldRoot() const { return *_worldRoot; }
    GameplayState CurrentGameplayState() const { return _currentGameplayState; }
    void GameplayStateChange(GameplayState state);

    /// Starts the win sequence, once. From here on the win counts, even if the child leaves before its end.
    void EventCompleted();
    bool IsWon() const { return _isWon; }

    /// Sends the world root to where it belongs while a tool is at this point.
    void MoveRootTo(Vec2 toolPosition);
    /// Sends it back, twice as fast.
    void MoveRootTo();

    /// Set by a quick action, for the rest of the run.
    bool DebugMode() const;
    void SkipGameStep();
    void Reload();
    bool BackToLocation();
    void BackToLocationWithoutAds();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnDeactivate() override;

    GameplayEvent& LoadEvent() const;
    Routine Win();
    void WinCloseHandler(PopupId popupId);
    void ReportStart();
    void ReportWin();
    void ReportInterrupt();

    ISessionService* _sessionService = nullptr;
    ILocationService* _locationService = nullptr;
    PopupManager* _popupManager = nullptr;
    LevelChanger* _levelChanger = nullptr;
    GameplayPanel* _panel = nullptr;
    IAdsServices* _adsServices = nullptr;
    IDebugPanel* _debugPanel = nullptr;
    WispEventsSender* _eventsSender = nullptr;

    Handle<GameplayEvent> _event;
    Handle<Transform> _worldRoot;
    Handle<AfterWinRules> _afterWinRules;
    Handle<ParticleSystem> _winEffect;
    Vec2 _worldRootMoveCoef{0, 0};
    /// In units a frame.
    float _worldMoveOffset = 0.2f;

    // The session may have moved on to another event by the time that this one is reported.
    LocationId _locationId = LocationId::None;
    EventId _eventId = EventId::none;
    GameplayState _currentGameplayState = GameplayState::init;
    bool _isWon = false;
    bool _isWinReported = false;

    Vec3 _cachedRootPos{0, 0, 0};
    Vec3 _rootPos{0, 0, 0};
    float _cachedWorldMoveOffset = 0;
    bool _rootCloserEnabled = false;
};

} // namespace wisp
