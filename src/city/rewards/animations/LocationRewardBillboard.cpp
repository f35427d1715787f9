/*
 * Swaps two posters by fading one out and then the other in, on a repeating timer and on a tap.
 * Both go through ChangePoster, which a flag keeps to one run at a time. The callback of a tap
 * waits in a member until the change ends.
 */
#include "city/rewards/animations/LocationRewardBillboard.h"

#include "audio/SoundManager.h"
#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {

using SpriteRendererExtensions::SetAlpha;

WISP_COMPONENT(LocationRewardBillboard);

void LocationRewardBillboard::Describe(Fields& fields) {
    BaseLocationRewardAnim::Describe(fields);
    fields.Required("firstPoster", _firstPoster)
        .Required("secondPoster", _secondPoster)
        .Authored("timeOutChanging", _timeOutChanging)
        .Authored("timeToChange", _timeToChange)
        .Required("baseSprites", _baseSprites)
        .Authored("timeToAppearing", _timeToAppearing);
}

float LocationRewardBillboard::AppearingAnim(Callback<> happy) {
    happy();
    ShowRoot();
    _secondPoster->SetAlpha(0);
    FadeIn(_firstPoster->GetObject(), _timeToAppearing);
    for (Object* part : _baseSprites)
        FadeIn(*part, _timeToAppearing);
    After(_timeToAppearing, [this] { IdleAnim(); });
    return _timeToAppearing;
}

void LocationRewardBillboard::IdleAnim() {
    ShowRoot();
    Every(_timeOutChanging, _timeOutChanging, [this] { Start(ChangePoster()); });
}

void LocationRewardBillboard::ClickAnim(Callback<> happy) {
    _soundManager->PlaySfx("ui_click");
    // A tap in the middle of a change starts no second one. Its callback is still stored, and the
    // running change calls it when it ends.
    _happyCharacter = std::move(happy);
    Start(ChangePoster());
}

Routine LocationRewardBillboard::ChangePoster() {
    if (std::exchange(_isChanging, true))
        co_return;
    // The fades run in turn, so a change of 1 second is half a second out and half a second in.
    co_await SetAlpha(_firstPoster, 0, _timeToChange / 2);
    co_await SetAlpha(_secondPoster, 1, _timeToChange / 2);
    std::swap(_firstPoster, _secondPoster);
    _isChanging = false;
    // Emptied as it is called, so a later timed change does not repeat the cheer of this tap.
    std::exchange(_happyCharacter, {})();
}

} // namespace wisp
