/*
 * Runs the presentation of a new decoration or ornament as a chain of routines and popups.
 * CheckReward starts RewardAnim, which scrolls to the decoration and opens the popup; closing that
 * popup starts RewardAppearing, which reveals the decoration and returns to the phone. The
 * ornament takes a similar path through CheckNewYearReward and MoveCameraToNewYearTree. Between
 * the two halves of the decoration's path, _locationReward remembers what is being presented,
 * because the popup clears the pending id when it shows.
 */
#include "city/rewards/LocationRewardManager.h"

#include "city/gui/LocationGuiController.h"
#include "city/hero/LocationCharacterController.h"
#include "city/holiday/NewYearTree.h"
#include "city/moves/LocationGuiCyclesPanel.h"
#include "city/progress/ILocationService.h"
#include "city/progress/RewardsController.h"
#include "city/rewards/LocationReward.h"
#include "city/rewards/animations/BaseLocationRewardAnim.h"
#include "city/street/LocationCamera.h"
#include "city/street/LocationManager.h"
#include "city/street/LocationPhone.h"
#include "city/street/LocationScrollableArea.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "framework/logging/IDebugService.h"
#include "framework/ui/popups/PopupManager.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr float ScrollSeconds = 2;
constexpr float SecondsAtTree = 4;
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Cyan{0, 1, 1, 1};

} // namespace

WISP_COMPONENT(LocationRewardManager);

void LocationRewardManager::Describe(Fields& fields) {
    fields.Authored("newYearTreePoint", _newYearTreePoint)
        .Injected(_popupManager)
        .Injected(_locationService)
        .Injected(_locationCamera)
        .Injected(_guiController)
        .Injected(_rewardsController)
        .Injected(_debug)
        .Injected(_input);
}

void LocationRewardManager::OnInjected() {
    // Inactive objects are included so that decorations switched off at this point can still be
    // presented later.
    for (LocationReward* reward : GetObject().GetAllInChildren<LocationReward>(Search::IncludeInactive))
        _rewards.emplace_back(reward);
}

void LocationRewardManager::OnActivate() {
    Listen(_popupManager->OnPopupClose, &LocationRewardManager::PopupCloseHandler);
}

bool LocationRewardManager::CheckReward() {
    _debug->Log("LocationRewardManager: CHECK REWARD", Blue);
    // A reward that this street has no object for stays pending, and must not hold up the phone.
    const auto pending =
        std::ranges::find(_rewards, _rewardsController->ShowAnimedSimpleReward(), &LocationReward::RewardId);
    if (pending != _rewards.end()) {
        _locationReward = *pending;
        Start(RewardAnim());
        // Camera input is not enabled on this path; MoveCameraToPhone does that at the end of the
        // presentation.
        return true;
    }

    _debug->Log(fmt::format("ActiveEvents: {}", ActiveEventsCount()), Cyan);
    Manager().RefreshPhone();
    if (_locationService->IsPhoneActive(Manager().LocationId())) {
        _debug->Log("PHONE IS ACTIVE", IDebugService::Magenta);
        ScrollToPhone().OnComplete(Callback<>(this, [this] { _locationCamera->SetInputEnabled(true); }));
    } else {
        _locationCamera->SetInputEnabled(true);
        _debug->Log("PHONE NOT ACTIVE", IDebugService::Magenta);
    }
    return false;
}

bool LocationRewardManager::CheckNewYearReward() {
    // An ornament waits until the location has no active events left.
    if (ActiveEventsCount() > 0 || _rewardsController->ShowAnimedReward() == RewardsController::NoOrnament)
        return false;
    _popupManager->ShowPopup(PopupId::NewYearReward);
    return true;
}

std::vector<ILocationCharacterTarget*> LocationRewardManager::MoveTargets() const {
    std::vector<ILocationCharacterTarget*> targets;
    // A decoration whose collider is off, for example during a performance that disables it, is
    // left out.
    for (LocationReward* reward : _rewards)
        if (reward->IsActive() && reward->InCamera())
            targets.push_back(reward);
    return targets;
}

void LocationRewardManager::PopupCloseHandler(PopupId popupId) {
    // A reward popup opened without a decoration from CheckReward leaves _locationReward empty,
    // and closing it then starts nothing.
    if (popupId == PopupId::Reward && _locationReward)
        Start(RewardAppearing());
    else if (popupId == PopupId::NewYearReward)
        Start(MoveCameraToNewYearTree());
}

Routine LocationRewardManager::RewardAnim() {
    // Wakes the decoration at scale 0, so the camera arrives at a spot that still looks empty.
    _locationReward->Anim().PrepareAppearing();
    _input->Block(*this);
    Manager().LocationCharacter().ForcedMoveInstant(*_locationReward);
    co_await ScrollTo(_locationReward->GetTransform());
    // The popup opens before the block is lifted, which leaves no moment for touching the street
    // in between.
    _popupManager->ShowPopup(PopupId::Reward);
    _input->Unblock(*this);
}

Routine LocationRewardManager::RewardAppearing() {
    Manager().LocationCharacter().ChangeBehavior(LocationCharacterBehaviorID::Happy);
    _input->Block(*this);
    // Emptying _locationReward before the wait keeps another close of the reward popup from
    // presenting the same decoration twice. The wait lasts as long as the animation answers, which
    // is 0 for the base animation.
    co_await Seconds(std::exchange(_locationReward, nullptr)->AppearingAnim());
    // This already enables camera input, but the general block holds until the cycles panel has
    // been told to show the linking.
    co_await MoveCameraToPhone();
    _guiController->CyclesPanel().ShowLocationLinking();
    _input->Unblock(*this);
}

Routine LocationRewardManager::MoveCameraToNewYearTree() {
    _locationCamera->SetInputEnabled(false);
    // An authored point wins over the tree found among the children. With neither, no ornament is
    // spawned and the camera goes straight to the phone.
    if (auto* tree = GetObject().GetInChildren<NewYearTree>(); tree && !_newYearTreePoint)
        _newYearTreePoint = &tree->GetTransform();
    if (_newYearTreePoint) {
        co_await ScrollTo(*_newYearTreePoint);
        // Spawned only after the scroll, so that the ornament arrives in view. With a tree the
        // whole trip takes 2 + 4 + 2 = 8 seconds.
        _rewardsController->SpawnRewardToNewYearTree();
        co_await Seconds(SecondsAtTree);
    }
    co_await MoveCameraToPhone();
}

Routine LocationRewardManager::MoveCameraToPhone() {
    co_await ScrollToPhone();
    Manager().RefreshPhone();
    _locationCamera->SetInputEnabled(true);
}

Tween LocationRewardManager::ScrollTo(Transform& place) {
    return Manager().ScrollableArea().ScrollTo(place, ScrollSeconds);
}

Tween LocationRewardManager::ScrollToPhone() {
    return ScrollTo(Manager().Phone().GetTransform());
}

LocationManager& LocationRewardManager::Manager() const {
    return LocationManager::Of(*this);
}

size_t LocationRewardManager::ActiveEventsCount() const {
    return Manager().LocationData().currentState.activeEvents.size();
}

} // namespace wisp
