/*
 * Drives cars along a straight line between two points, and decides which kind of car may appear.
 * The base class does the driving and turns the wheels; the others replace the idle motion or the
 * condition for being available. The bobbing car needs the Murko reward to be active and the Murko
 * event car needs it not to be, so the two are not available together.
 */
#include "city/traffic/LocationsCarAnimations.h"

#include "city/progress/ILocationService.h"
#include "city/progress/RewardsController.h"
#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(LocationsBaseCarAnimations);
WISP_COMPONENT(LocationsBobbingCarAnimation);
WISP_COMPONENT(LocationsEventCarAnimations);
WISP_COMPONENT(LocationsEventMurkoAnimations);

void LocationsBaseCarAnimations::Describe(Fields& fields) {
    fields.Required("basePart", _basePart)
        .Authored("wheels", _wheels)
        .Authored("rotationSpeed", _rotationSpeed)
        .Authored("titles", _titles)
        .Injected(_rewardsController);
}

void LocationsBaseCarAnimations::StartIdleAnimation() {
    // Each loop goes on from where the last one ended: at 90 a wheel turns a quarter every second
    // without springing back.
    for (Transform* wheel : _wheels)
        RotateBy(*wheel, _rotationSpeed, 1).Ease(Ease::Linear).Loops(Tween::Forever, LoopType::Incremental);
}

void LocationsBaseCarAnimations::MovingFromTo(const Transform& start, const Transform& end, float speed,
                                              Callback<> callback) {
    Transform& car = GetTransform();
    // Positive scale is for driving left: from x 5 to x 1 a scale of -0.8 becomes 0.8. Taking the
    // absolute value first keeps repeated trips from flipping the car back and forth.
    const float facing = start.Position().x > end.Position().x ? 1 : -1;
    car.SetLocalScale({std::abs(car.LocalScale().x) * facing, car.LocalScale().y});
    for (Transform* title : _titles)
        if (title->Scale().x < 0)
            title->SetLocalScale(title->LocalScale() * Vec2(-1, 1));

    // A trip that is still running would pull the car away from its new start.
    car.KillTweens();
    car.SetLocalPosition(start.LocalPosition());
    // Speed-based, so the number is a speed and not a duration: 10 units at speed 2 take 5
    // seconds.
    MoveLocalTo(end.LocalPosition(), speed).SpeedBased().Ease(Ease::Linear).OnComplete(std::move(callback));
}

void LocationsBobbingCarAnimation::Describe(Fields& fields) {
    LocationsBaseCarAnimations::Describe(fields);
    fields.Required("baseOffset", _baseOffset)
        .Authored("timeAmplituda", _timeAmplituda)
        .Authored("typeEase", _typeEase);
}

bool LocationsBobbingCarAnimation::IsAvailable() const {
    // While the reward is still being presented, the car stays away even though the reward is
    // active.
    return _rewardsController->SimpleRewardIsActive(LocationRewardId::Murko) &&
           _rewardsController->ShowAnimedSimpleReward() != LocationRewardId::Murko;
}

// The offset is relative: with 0.2 the body goes up by 0.2 and back, taking _timeAmplituda each
// way. The wheels stay still, as the base version is not called.
void LocationsBobbingCarAnimation::StartIdleAnimation() {
    MoveLocalYTo(*_basePart, _baseOffset, _timeAmplituda)
        .Relative()
        .Ease(_typeEase)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

void LocationsEventCarAnimations::Describe(Fields& fields) {
    LocationsBaseCarAnimations::Describe(fields);
    fields.Required("eventId", _eventId).Injected(_locationService);
}

bool LocationsEventCarAnimations::IsAvailable() const {
    // Available only as long as the service has no data for this event.
    return !_locationService->GetEventData(_eventId);
}

bool LocationsEventMurkoAnimations::IsAvailable() const {
    return LocationsEventCarAnimations::IsAvailable() &&
           !_rewardsController->SimpleRewardIsActive(LocationRewardId::Murko);
}

} // namespace wisp
