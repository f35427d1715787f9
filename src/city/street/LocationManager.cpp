/*
 * Runs a street from entry to exit. Init must come first, for it sets the saved data that the rest
 * reads; Activate then picks the way in: the ad gate, the return from a repair game, regular play
 * or the super event. Afterwards the phone and the spots follow the location service: a completed
 * cycle refreshes them, and an answered phone leads to a transition or a new cycle. The hero's
 * possible targets are worked out here too. ReturnFrom and FlyOver block the input and release it
 * only when their camera work is over.
 */
#include "city/street/LocationManager.h"

#include "city/gui/LocationGuiController.h"
#include "city/hero/LocationCharacterController.h"
#include "city/moves/LocationGuiCyclesPanel.h"
#include "city/moves/LocationTransitionController.h"
#include "city/progress/LocationService.h"
#include "city/progress/RewardsController.h"
#include "city/progress/User.h"
#include "city/rewards/LocationRewardManager.h"
#include "city/street/LocationCamera.h"
#include "city/street/LocationEvent.h"
#include "city/street/LocationPhone.h"
#include "city/street/LocationScrollableArea.h"
#include "city/super_events/LocationSuperEvent.h"
#include "engine/base/ContentError.h"
#include "engine/base/TypeName.h"
#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/layout/CameraAnchor.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IContentService.h"
#include "framework/neighbours/IDebugPanel.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"
#include "services/analytics/BaseEventsSender.h"

#include <algorithm>
#include <set>

namespace wisp {
namespace {

constexpr float FlyOverDelay = 2;
constexpr float FlyOverSpeed = 12;
constexpr float NewCycleDelay = 1;
constexpr float TipSeconds = 10;
constexpr const char* CompleteCycleAction = "Complete cycle";

/// The streets whose fly-over has been played or passed over in this run.
struct Proletka {
    std::set<LocationId> locations;
};

// Inactive objects count as well, so a part may start hidden. A missing one stops the street here,
// with its path in the message, instead of failing later on an empty handle.
template <class T>
T* RequireBelow(const Object& root) {
    T* found = root.GetInChildren<T>(Search::IncludeInactive);
    if (!found)
        throw ContentError(fmt::format("{} has no {}", root.Path(), TypeName(typeid(T))));
    return found;
}

} // namespace

WISP_COMPONENT(LocationManager);

LocationManager& LocationManager::Of(const Component& part) {
    auto* manager = part.GetObject().GetInParents<LocationManager>();
    if (!manager)
        throw ContentError(part.GetObject().Path() + " is not part of a street");
    return *manager;
}

void LocationManager::Describe(Fields& fields) {
    fields.Injected(_user)
        .Injected(_guiController)
        .Injected(_popupManager)
        .Injected(_voiceManager)
        .Injected(_locationService)
        .Injected(_sessionService)
        .Injected(_contentService)
        .Injected(_locationCamera)
        .Injected(_levelChanger)
        .Injected(_monetizationController)
        .Injected(_baseEventsSender)
        .Injected(_debugPanel)
        .Injected(_transitionController)
        .Injected(_rewardsController)
        .Injected(_input);
    fields.Authored("presentationObj", _presentationObj).Authored("tipBubbleVoice", _tipBubbleVoice);
}

void LocationManager::OnInjected() {
    const Object& root = GetObject();
    _scrollableArea = RequireBelow<LocationScrollableArea>(root);
    _rewardManager = RequireBelow<LocationRewardManager>(root);
    _phone = RequireBelow<LocationPhone>(root);
    _superEvent = RequireBelow<LocationSuperEvent>(root);
    _locationCharacter = RequireBelow<LocationCharacterController>(root);
    // Collected once, so a spot added below the root later would be neither refreshed nor offered
    // to the hero.
    for (LocationEvent* spot : root.GetAllInChildren<LocationEvent>(Search::IncludeInactive))
        _events.emplace_back(spot);
}

void LocationManager::OnActivate() {
    Listen(_locationService->OnCompleteCircle, &LocationManager::CompleteCircleHandler);
}

void LocationManager::OnFirstFrame() {
    _debugPanel->GameActions().Register(this, CompleteCycleAction,
                                        {this, [this] { _locationService->LocationComplete(_locationId); }});
    _baseEventsSender->FunnelsEventsGroup().StartScreen(std::string(NameOf(_locationId)));
    // A street that hangs on the camera would follow its zooms.
    if (auto* anchor = GetObject().GetInParents<CameraAnchor>())
        anchor->SetEnabled(false);
}

void LocationManager::FrameUpdate() {
    _soundTime += Time().Delta();
    if (_soundTime < TipSeconds)
        return;
    // The timer starts over whether or not the tip is played. A spot that begins to wait 3 seconds
    // after a reset is therefore mentioned 7 seconds later at the earliest. The saved data is read
    // only past the time check, so Init has to run within the first 10 seconds.
    _soundTime = 0;
    if (IsSuperEventCompleted() && HasWaitingEvents())
        _voiceManager->PlayVoice(_tipBubbleVoice);
}

// The debug action refers to this street, so it must go when the street does. Saving comes last,
// to take in whatever the reset changes in the user's data.
void LocationManager::OnDeactivate() {
    _debugPanel->GameActions().Unregister(this, CompleteCycleAction);
    _locationService->ResetGenerateCircleEvent();
    _user->Save();
}

// Needed before Activate, which reads `_locationData` without a null check.
void LocationManager::Init(wisp::LocationId locationId) {
    _locationService->SetLocationVisited(locationId);
    _locationId = locationId;
    _locationData = _locationService->GetLocationData(locationId);
}

// ---- Entry

void LocationManager::Activate() {
    if (_presentationObj)
        _presentationObj->SetActive(false);
    // The popup gets Activate as its callback, so the whole choice is made again from the top, and
    // a street that is still gated shows the popup once more.
    if (IsGatedByAds()) {
        ShowGate();
        return;
    }

    // Read and cleared in one go, so that a later entry doesn't take the same event for one just
    // played. An id with no spot in this street gives null and leads to a normal entry.
    LocationEvent* justPlayed = GetLocationEvent(_sessionService->SelectedEvent());
    _sessionService->SetEvent(EventId::none);
    if (IsSuperEventCompleted() && justPlayed) {
        ReturnFrom(*justPlayed);
        return;
    }

    if (IsSuperEventCompleted())
        EnterRegularPlay();
    else
        EnterSuperEvent();
    // Marked only after the branch above, because both Enter methods ask WasPresented; marked
    // sooner, a first visit would never get its fly-over. The street is marked even when no
    // fly-over was started.
    GetWorld().Shared<Proletka>().locations.insert(_locationId);

    // Behind the gate he has been waiting for a fly-over, which may never come.
    if (!NeedProletka() && _locationCharacter->CurrentBehavior() == LocationCharacterBehaviorID::Hold)
        _locationCharacter->ChangeBehavior(LocationCharacterBehaviorID::Idle);
}

// All the conditions must hold together. One that fails, such as disabled ads or a counter that
// has reached UnlockAdsCount, opens the street.
bool LocationManager::IsGatedByAds() const {
    using enum MonetizationType;
    const auto type = _monetizationController->MonetizationType();
    return (type == AdsPriority || type == AdsPriorityInter || type == AdsPriorityReward) &&
           _locationId == LocationId::Suburb && !_contentService->IsUnlockAll() &&
           _contentService->AdsEnabled() &&
           _locationData->unlockForAdsCounter < UserData::LocationData::UnlockAdsCount;
}

void LocationManager::ShowGate() {
    // Subscribed before the popup is shown, so that its closing can't be missed.
    _popupManager->OnPopupClose.Subscribe(this, &LocationManager::PopupSuburbOpenForAdsCloseHandler);
    _popupManager->ShowPopup(PopupId::SuburbOpenForAds, {}, {Callback<>(this, &LocationManager::Activate)});
}

void LocationManager::PopupSuburbOpenForAdsCloseHandler(PopupId popupId) {
    // The closing of another popup is ignored and leaves the subscription in place.
    if (popupId != PopupId::SuburbOpenForAds)
        return;
    // Closed with too few ads watched, the popup leads back to the menu; with enough, the player
    // stays.
    if (_locationData->unlockForAdsCounter < UserData::LocationData::UnlockAdsCount)
        BackToMenuChoose();
    _popupManager->OnPopupClose.Unsubscribe(this);
}

// The fly-over is only for a super event that hasn't begun, in a street with at least one
// completed cycle. With none completed, the view jumps to the phone instead. After phase 1 the
// view is left where it is.
void LocationManager::EnterSuperEvent() {
    _superEvent->Init(*_locationData);
    const SuperEventState state = _locationData->superEventState;
    if (state == SuperEventState::start && !WasPresented() && _locationData->completedGameCircles > 0)
        LocationPresent();
    else if (state != SuperEventState::completedPhase1)
        _scrollableArea->JumpTo(_phone->GetTransform());
}

void LocationManager::EnterRegularPlay() {
    _rewardManager->CheckNewYearReward();
    // Has to come before ActiveSpots is asked: a spot is active only once Refresh has switched its
    // collider on. While the phone rings the spots aren't refreshed, and the phone takes the view
    // anyway.
    RefreshPhone();
    if (!WasPresented())
        LocationPresent();
    else if (_locationService->IsPhoneActive(_locationId))
        _scrollableArea->JumpTo(_phone->GetTransform());
    else if (const auto spots = ActiveSpots(true); !spots.empty())
        _scrollableArea->JumpTo(Rng().Pick(spots)->MoveTarget());
}

// A spot that still waits was left unrepaired, so it gets neither the celebration nor the progress
// bar. The input stays blocked until AfterZoomOut, which the camera calls back.
void LocationManager::ReturnFrom(LocationEvent& spot) {
    _input->Block(*this);
    _spawnTopPriorityEvent = &spot;
    _scrollableArea->JumpTo(spot.GetTransform());
    if (!spot.IsWaiting()) {
        spot.Celebrate();
        if (!IsSuperEvent(spot.EventId()))
            ShowProgress();
    }
    _locationCamera->EventZoomOut(spot.Focus(), {this, &LocationManager::AfterZoomOut});
}

void LocationManager::ShowProgress() {
    // With nothing left but the move, its panel takes the bar's place.
    if (!HasWaitingEvents() && !_rewardsController->IsNeedToGiveSimpleReward() &&
        _transitionController->IsTransitionRequired())
        return;
    _guiController->CyclesPanel().ShowImmediate();
    _guiController->CyclesPanel().Refresh(*_locationData, true);
}

void LocationManager::AfterZoomOut() {
    // The second check runs only if the first gives nothing, so no more than one reward is
    // presented. The transition panel holds back while there is one.
    const bool presents = _rewardManager->CheckNewYearReward() || _rewardManager->CheckReward();
    if (!presents && _transitionController->IsTransitionRequired())
        _guiController->CyclesPanel().ShowLocationLinking();
    _input->Unblock(*this);
}

// ---- The fly-over

bool LocationManager::WasPresented() const {
    return GetWorld().Shared<Proletka>().locations.contains(_locationId);
}

// Once Activate has marked the street, only the flag tells that the fly-over is still running.
bool LocationManager::NeedProletka() const {
    return !WasPresented() || _proletkaInProgress;
}

void LocationManager::LocationPresent() {
    Start(FlyOver());
}

Routine LocationManager::FlyOver() {
    // Set before the first wait, together with the block, so that the two cover the opening delay
    // as well.
    _proletkaInProgress = true;
    _input->Block(*this);
    co_await Seconds(FlyOverDelay);

    // When the hero and his work are in front of the child already, there is nothing to show.
    const Transform& hero = _locationCharacter->GetTransform();
    const bool hasWork = std::ranges::any_of(_events, [](const LocationEvent* spot) {
        return spot->IsActive() && !IsSuperEvent(spot->EventId());
    });
    // Skipped only when a regular spot is active and the hero stands left of the camera. With the
    // camera at x = 5 and such a spot, a hero at 3 means no scrolling, while one at 6 sets it off.
    // Super event spots don't count as work.
    if (!hasWork || hero.Position().x >= _locationCamera->ToolkitCamera().GetTransform().Position().x) {
        _locationCharacter->ChangeBehavior(LocationCharacterBehaviorID::Hold);
        co_await _scrollableArea->ScrollAtSpeed(1, FlyOverSpeed);
        // Asked after the scroll out, so the way back ends at the target he has by then, or at the
        // hero himself if he has none.
        const ILocationCharacterTarget* target = _locationCharacter->CurrentTarget();
        const float home = _scrollableArea->GetScrollableAreaPos(target ? target->MoveTarget() : hero);
        co_await _scrollableArea->ScrollAtSpeed(home, FlyOverSpeed);
    }

    _proletkaInProgress = false;
    _input->Unblock(*this);
    // Reached with or without the scrolling, so it also frees a hero who was put on Hold before
    // the fly-over.
    _locationCharacter->ChangeBehavior(LocationCharacterBehaviorID::Idle);
}

// ---- Cycles

void LocationManager::RefreshPhone() {
    const bool rings = _locationService->IsPhoneActive(_locationId);
    if (rings)
        _guiController->CyclesPanel().ShowLocationLinking();
    _phone->SetState(rings);
    if (!rings)
        RefreshEvents(0);
}

void LocationManager::RefreshEvents(float time) {
    for (LocationEvent* spot : _events)
        spot->Refresh(time);
}

void LocationManager::CompleteCircleHandler(wisp::LocationId locationId, bool) {
    _phone->SetState(_locationService->IsPhoneActive(locationId));
    RefreshEvents(0);
}

// The phone falls silent first, so it can't be answered again during the delay. A required
// transition takes the place of the new cycle.
void LocationManager::GameCycleActivation() {
    _phone->SetState(false);
    if (_transitionController->IsTransitionRequired())
        _transitionController->MakeTransition();
    else
        After(NewCycleDelay, [this] { GenerateCycle(); });
}

// The super event takes up its own cycle by listening to the location service.
void LocationManager::GenerateCycle() {
    // Comes before the refresh, because the spots read their slots from the new cycle.
    _locationService->LocationGenerateCycle(_locationId);
    if (!IsSuperEventCompleted())
        return;
    RefreshEvents(SosBubleTimeShowing);
    _popupManager->ShowPopup(PopupId::StartGameCycle);
}

bool LocationManager::HasWaitingEvents() const {
    return std::ranges::any_of(_locationData->currentState.activeEvents,
                               [](const auto& slot) { return slot.eventState == EventState::active; });
}

void LocationManager::CheckActionPermission(const std::function<void()>& action) const {
    // A refused action is dropped without a message. An allowed one runs before this returns, and
    // callers may rely on that for what they capture.
    if (_locationService->GetLocationContentType(_locationId) != ContentType::Ads ||
        _monetizationController->MonetizationType() == MonetizationType::CustomPriority2)
        action();
}

// ---- The hero's targets

LocationEvent* LocationManager::GetLocationEvent(EventId eventId) const {
    const auto found = std::ranges::find(_events, eventId, &LocationEvent::EventId);
    return found == _events.end() ? nullptr : found->Get();
}

std::vector<ILocationCharacterTarget*> LocationManager::ActiveSpots(bool ignoreInCamera) const {
    std::vector<ILocationCharacterTarget*> spots;
    for (LocationEvent* spot : _events)
        if (spot->IsActive() && (ignoreInCamera || spot->InCamera()))
            spots.push_back(spot);
    return spots;
}

// Until the super event is completed the phone is the only target, whether or not it is active or
// in view. Later, an active phone out of view gives way to the spots when `ignoreInCamera` is
// false. The decorations come in only when no spot qualifies, and the list may still be empty.
std::vector<ILocationCharacterTarget*> LocationManager::GetMoveTargets(bool ignoreInCamera) const {
    if (!IsSuperEventCompleted() || (_phone->IsActive() && (ignoreInCamera || _phone->InCamera())))
        return {_phone.Get()};
    auto targets = ActiveSpots(ignoreInCamera);
    if (targets.empty())
        targets = _rewardManager->MoveTargets();
    return targets;
}

// Reward targets count wherever they are; only the phone and the spots are checked against the
// camera.
bool LocationManager::AnyTargetOnCamera() const {
    if (!_rewardManager->MoveTargets().empty())
        return true;
    return (_phone->IsActive() && _phone->InCamera()) || !ActiveSpots(false).empty();
}

void LocationManager::BackToMenuChoose() {
    _levelChanger->StartLoadLevel(LevelId::MenuChoose, true);
}

void LocationManager::MoveCharacterTo(ILocationCharacterTarget& target) {
    _locationCharacter->ForcedMove(target);
}

} // namespace wisp
