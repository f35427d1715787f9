/*
 * Runs one event from loading to the win popup and reports its start, win or interruption.
 * OnCreate puts the event under the world root and announces `init`, the first frame announces
 * `started`, and EventCompleted starts the Win routine, which announces `completed`, reports and
 * shows the popup; closing that popup hands over to the after-win rules. Meanwhile FrameUpdate
 * draws the world root towards the target that the MoveRootTo overloads set. Two flags keep the
 * win sequence and the win report to one run each.
 */
#include "repair/scene/GameplayController.h"

#include "city/progress/ILocationService.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IAdsServices.h"
#include "framework/neighbours/IDebugPanel.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"
#include "repair/panel/GameplayPanel.h"
#include "repair/scene/AfterWinRules.h"
#include "repair/scene/GameplayEvent.h"
#include "services/analytics/WispEventsSender.h"

#include <fmt/core.h>

namespace wisp {
namespace {

/// With a tool here the world root is at the origin; one `ParallaxReach` further it has moved by its
/// coefficient.
constexpr Vec2 ParallaxOrigin{-6.9f, 0};
// With a tool at (0.78, 3.84), which is half a reach from the origin on both axes, the root goes
// to half of its coefficient.
constexpr Vec2 ParallaxReach{15.36f, 7.68f};

constexpr float CentringSeconds = 0.5f;
constexpr float SecondsBeforeCheer = 1;
constexpr float CheerSeconds = 4;

constexpr const char* DebugModeAction = "Debug mode";
constexpr const char* ReloadAction = "Reload";
constexpr const char* WinAction = "Win";

struct DebugModeSwitch {
    bool on = false;
};

} // namespace

WISP_COMPONENT(GameplayController);

std::string GameplayController::EventPath(LocationId location, EventId event) {
    return fmt::format(EventResourcesPath, NameOf(location), NameOf(event));
}

void GameplayController::Describe(Fields& fields) {
    fields.Injected(_sessionService)
        .Injected(_locationService)
        .Injected(_popupManager)
        .Injected(_levelChanger);
    fields.Injected(_panel).Injected(_adsServices).Injected(_debugPanel).Injected(_eventsSender);
    fields.Authored("event", _event).Required("worldRoot", _worldRoot).Required("winEffect", _winEffect);
    fields.Required("afterWinRules", _afterWinRules);
    fields.Authored("worldRootMoveCoef", _worldRootMoveCoef).Authored("worldMoveOffset", _worldMoveOffset);
}

void GameplayController::OnCreate() {
    _locationId = _sessionService->SelectedLocation();
    _eventId = _sessionService->SelectedEvent();
    _rootPos = _cachedRootPos = _worldRoot->Position();
    // An event set in the scene takes precedence over the session's, and either way it ends up at
    // the world root's own origin.
    if (!_event)
        _event = &LoadEvent();
    _event->GetObject().SetParent(&_worldRoot->GetObject());
    _event->GetTransform().SetLocalPosition({0, 0, 0});
    // Comes last, since the event draws its breakings in answer to this state.
    GameplayStateChange(GameplayState::init);
}

GameplayEvent& GameplayController::LoadEvent() const {
    std::string path = EventPath(_locationId, _eventId);
    // Only the template falls back. The ids stay those of the session, so the reports still name
    // the selected event.
    if (!GetWorld().HasTemplate(path))
        path = EventPath(LocationId::Avenue, EventId::Loc1Bellby);
    return Instantiate(path, &_worldRoot->GetObject()).Require<GameplayEvent>();
}

void GameplayController::OnFirstFrame() {
    _rootCloserEnabled = true;
    GameplayStateChange(GameplayState::started);

    IDebugGameActions& actions = _debugPanel->GameActions();
    actions.Register(this, DebugModeAction,
                     {this, [this] { GetWorld().Shared<DebugModeSwitch>().on = true; }});
    actions.Register(this, ReloadAction, {this, &GameplayController::Reload});
    actions.Register(this, WinAction, {this, &GameplayController::EventCompleted});
    ReportStart();
}

void GameplayController::FrameUpdate() {
    // The step is a distance per frame and is zero until a MoveRootTo has been called. With the
    // default 0.2, one unit takes five frames towards a tool and three on the way back.
    if (_rootCloserEnabled)
        _worldRoot->SetPosition(MoveTowards(_worldRoot->Position(), _rootPos, _cachedWorldMoveOffset));
}

void GameplayController::OnDeactivate() {
    _debugPanel->GameActions().Unregister(this, DebugModeAction);
    // Leaving during the win sequence still counts as a win. If Win has reported already,
    // ReportWin returns without a second report.
    if (_isWon)
        ReportWin();
    else
        ReportInterrupt();
}

void GameplayController::GameplayStateChange(GameplayState state) {
    _currentGameplayState = state;
    OnGameplayStateChanged(state);
}

void GameplayController::MoveRootTo(Vec2 toolPosition) {
    _cachedWorldMoveOffset = _worldMoveOffset;
    // The depth of the root is kept, as only x and y follow the tool.
    _rootPos = {(toolPosition - ParallaxOrigin) * _worldRootMoveCoef / ParallaxReach,
                _worldRoot->Position().z};
}

void GameplayController::MoveRootTo() {
    _cachedWorldMoveOffset = 2 * _worldMoveOffset;
    _rootPos = _cachedRootPos;
}

void GameplayController::EventCompleted() {
    // The flag is set before the routine starts, so a further call, from the event or from the
    // quick action, does nothing.
    if (!std::exchange(_isWon, true))
        Start(Win());
}

Routine GameplayController::Win() {
    // Otherwise FrameUpdate would keep pulling the root to its old target against the move to the
    // centre.
    _rootCloserEnabled = false;
    _panel->Hide();
    // Not awaited: its half second fits into the one-second wait before the cheer.
    MoveXTo(*_worldRoot, 0, CentringSeconds);
    co_await Seconds(SecondsBeforeCheer);

    GameplayStateChange(GameplayState::completed);
    _winEffect->Play();
    co_await Seconds(CheerSeconds);

    // Reported before the popup, 5 seconds after the win began, so the result does not depend on
    // the popup being closed.
    ReportWin();
    // The child may be on the way out already.
    co_await Until([this] { return !_levelChanger->IsLoadingStarted(); });
    _popupManager->OnPopupClose.Subscribe(this, &GameplayController::WinCloseHandler);
    _popupManager->ShowPopup(PopupId::Win);
}

void GameplayController::WinCloseHandler(PopupId popupId) {
    // The handler hears every popup that closes, so others are ignored and it stays subscribed
    // until the win popup goes.
    if (popupId != PopupId::Win)
        return;
    _debugPanel->GameActions().Unregister(this, WinAction);
    _debugPanel->GameActions().Unregister(this, ReloadAction);
    _popupManager->OnPopupClose.Unsubscribe(this);
    _afterWinRules->Apply();
}

void GameplayController::ReportStart() {
    if (auto& funnels = _eventsSender->WispFunnelsEventsGroup(); IsSuperEvent(_eventId))
        funnels.StartSuperMinigame(_locationId);
    else
        funnels.StartMinigame(_locationId, _eventId);
}

void GameplayController::ReportWin() {
    if (std::exchange(_isWinReported, true))
        return;
    if (auto& funnels = _eventsSender->WispFunnelsEventsGroup(); IsSuperEvent(_eventId))
        funnels.EndSuperMinigame(_locationId);
    else
        funnels.EndMinigame(_locationId, _eventId);
    // Marks the event as completed, which also makes ReportInterrupt stay silent for a slot in
    // that state.
    _locationService->CompleteEvent(_eventId);
}

void GameplayController::ReportInterrupt() {
    const UserData::EventCurrentStateData* slot = _locationService->GetEventData(_eventId);
    // An event without saved data, or one that is completed already, is not reported as
    // interrupted.
    if (!slot || slot->eventState == EventState::completed)
        return;
    if (auto& funnels = _eventsSender->WispFunnelsEventsGroup(); IsSuperEvent(_eventId))
        funnels.InterruptSuperMinigame(_locationId);
    else
        funnels.InterruptMinigame(_locationId, _eventId);
}

bool GameplayController::DebugMode() const {
    // The switch is shared through the world rather than kept in this component, so a reloaded
    // controller reads the same one.
    return GetWorld().Shared<DebugModeSwitch>().on;
}

void GameplayController::SkipGameStep() {
    _event->SkipGameStep();
}

void GameplayController::Reload() {
    _levelChanger->StartLoadLevel(_levelChanger->CurrentLevel(), true);
}

bool GameplayController::BackToLocation() {
    return _adsServices->ShowEndGameAds();
}

void GameplayController::BackToLocationWithoutAds() {
    _levelChanger->StartLoadLevel(LevelId::Locations, true);
}

} // namespace wisp
