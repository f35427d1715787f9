/*
 * Hides the parts of each flower at creation, then lets the flowers bloom one after another,
 * either behind the fading base on appearing or at once on a tap. Bloom sets the pace, and hands
 * each flower its share of the time to spread over its own parts.
 */
#include "city/rewards/animations/LocationRewardFlowersController.h"

#include "audio/SoundManager.h"
#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {

using SpriteRendererExtensions::SetAlpha;

WISP_COMPONENT(LocationRewardFlower);
WISP_COMPONENT(LocationRewardFlowersController);

void LocationRewardFlower::Describe(Fields& fields) {
    fields.Required("spritePartsList", _spritePartsList);
}

void LocationRewardFlower::OnCreate() {
    for (SpriteRenderer* part : _spritePartsList)
        part->SetAlpha(0);
}

void LocationRewardFlower::StartAppearing(float timeAppearing) {
    // An equal share for each part: 1 second over 5 parts gives 0.2 each, with delays of 0, 0.2,
    // 0.4, 0.6 and 0.8.
    const float seconds = timeAppearing / static_cast<float>(_spritePartsList.size());
    for (float delay = 0; SpriteRenderer * part : _spritePartsList) {
        SetAlpha(part, 1, seconds).Delay(delay);
        delay += seconds;
    }
}

void LocationRewardFlowersController::Describe(Fields& fields) {
    BaseLocationRewardAnim::Describe(fields);
    fields.Required("flowers", _flowers)
        .Authored("timeAppearingFlowers", _timeAppearingFlowers)
        .Required("baseSprites", _baseSprites)
        .Authored("timeAppearingBase", _timeAppearingBase);
}

float LocationRewardFlowersController::AppearingAnim(Callback<> happy) {
    ShowRoot();
    _soundManager->PlaySfx("s_rewardItems_flower_lastAppear");
    for (Object* part : _baseSprites)
        FadeIn(*part, _timeAppearingBase);
    Start(Bloom(_timeAppearingBase, std::move(happy)));
    // Bloom waits for the base and then takes the flowers' time, so with 1 and 4 seconds the cheer
    // comes at about 5.
    return _timeAppearingBase + _timeAppearingFlowers;
}

void LocationRewardFlowersController::ClickAnim(Callback<> happy) {
    // Once a bloom has begun, a tap does nothing, and its callback is not called.
    if (!_isFlowerAppeared)
        Start(Bloom(0, std::move(happy)));
}

Routine LocationRewardFlowersController::Bloom(float delay, Callback<> happy) {
    // Set before the wait, so that a tap while the base still fades in cannot start a second
    // bloom.
    _isFlowerAppeared = true;
    co_await Seconds(delay);
    const float seconds = _timeAppearingFlowers / static_cast<float>(_flowers.size());
    for (LocationRewardFlower* flower : _flowers) {
        flower->StartAppearing(seconds);
        co_await Seconds(seconds);
    }
    happy();
}

} // namespace wisp
