/*
 * Ties a street decoration to its saved state, its animation and the hero. The enabled collider
 * doubles as the sign that the decoration is present, which IsActive reports to whoever looks for
 * targets. A click only sends the hero over; the click animation starts in PickEvent, reached
 * through LaunchEvent.
 */
#include "city/rewards/LocationReward.h"

#include "city/hero/LocationCharacterController.h"
#include "city/progress/RewardsController.h"
#include "city/rewards/animations/BaseLocationRewardAnim.h"
#include "city/street/LocationCamera.h"
#include "city/street/LocationManager.h"
#include "engine/core/Core.h"
#include "engine/input/Collider.h"

namespace wisp {

WISP_COMPONENT(LocationReward);

void LocationReward::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("rewardId", _rewardId)
        .Required("anim", _anim)
        .Authored("characterMoveOffset", _characterMoveOffset)
        .Injected(_rewardsController)
        .Injected(_mainCamera);
}

void LocationReward::OnFirstFrame() {
    // A reward still waiting to be presented stays hidden here, or it would already stand in the
    // street before its popup. AppearingAnim reveals it later.
    if (!_rewardsController->SimpleRewardIsActive(_rewardId) ||
        _rewardsController->ShowAnimedSimpleReward() == _rewardId)
        return;
    SetColliderState(true);
    _anim->IdleAnim();
}

float LocationReward::AppearingAnim() {
    SetColliderState(true);
    // The animation decides when the hero cheers, and may not call this at all.
    return _anim->AppearingAnim({this, &LocationReward::MakeHeroHappy});
}

bool LocationReward::IsActive() const {
    return GetCollider()->IsEnabled();
}

bool LocationReward::InCamera() const {
    return IsInView(*_mainCamera, GetTransform().Position());
}

void LocationReward::ButtonAction() {
    LocationManager::Of(*this).LocationCharacter().ForcedMove(*this);
}

void LocationReward::PickEvent() {
    _anim->ClickAnim({this, &LocationReward::MakeHeroHappy});
}

void LocationReward::MakeHeroHappy() {
    LocationManager::Of(*this).LocationCharacter().ChangeBehavior(LocationCharacterBehaviorID::Happy, this);
}

} // namespace wisp
