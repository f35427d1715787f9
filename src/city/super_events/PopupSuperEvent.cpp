/*
 * Presents a super event's popup in a fixed order: the window pops up, the subclass's story plays,
 * and then the button appears and pulses. OnShow starts Present, which waits for TellStory, so the
 * length of that routine decides when the button comes. Voices are started without being awaited,
 * so the timing rests on the pauses and fades alone.
 */
#include "city/super_events/PopupSuperEvent.h"

#include "city/street/FadeGroup.h"
#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {
namespace {

constexpr float WindowDelay = 0.5f;
constexpr float PopSeconds = 0.5f;
constexpr float StoryDelay = 2;
constexpr float CatPause = 1;
constexpr float CatFadeSeconds = 0.5f;
constexpr float FireDelay = 0.1f;
constexpr float FireFadeSeconds = 1.5f;
constexpr float StormSeconds = 2.5f;

} // namespace

WISP_COMPONENT(PopupSuperEventCat);
WISP_COMPONENT(PopupSuperEventFire);
WISP_COMPONENT(PopupSuperEventStorm);

void AbstractPopupSuperEvent::Describe(Fields& fields) {
    PopupScreenWindow::Describe(fields);
    fields.Injected(_voiceManager)
        .Required("button", _button)
        .Authored("scale", _scale)
        .Authored("time", _time);
}

void AbstractPopupSuperEvent::OnCreate() {
    _window->SetLocalScale(0);
    // A zero scale also marks the button as not yet shown, which OnShow tests.
    _button->SetLocalScale(0);
}

void AbstractPopupSuperEvent::OnShow(Callback<> callback) {
    if (_isShowSound)
        _soundManager->PlaySfx("ui_popupShow");
    // It may be coming back from under another popup, having slid away.
    _window->SetLocalPosition({});
    // The callback runs after the delay and the pop, 0.5 + 0.5 = 1 second from the call.
    ScaleTo(*_window, 1, PopSeconds).Delay(WindowDelay).Ease(Ease::OutBack).OnComplete(std::move(callback));
    // When the popup is shown again, a story that is running or a button that has appeared must
    // not start over.
    if (!_presentation && _button->LocalScale().x == 0)
        _presentation = Start(Present());
}

// StoryDelay counts from OnShow, so the story begins about a second after the window has fully
// opened.
Routine AbstractPopupSuperEvent::Present() {
    co_await Seconds(StoryDelay);
    co_await TellStory();
    co_await ScaleTo(*_button, 1, PopSeconds).Ease(Ease::OutBack);
    // Not awaited, because a tween that loops forever would never let the routine end.
    ScaleTo(*_button, _scale, _time).Ease(Ease::InOutSine).Loops(Tween::Forever, LoopType::Yoyo);
}

void PopupSuperEventCat::Describe(Fields& fields) {
    AbstractPopupSuperEvent::Describe(fields);
    fields.Injected(_locationService).Injected(_popupManager);
    fields.Required("cat", _cat).Required("catContour", _catContour);
}

// The cat fades out completely before its contour fades in. With the pauses this takes 1 + 0.5 +
// 0.5 + 1 = 3 seconds, so the button starts to appear about 5 seconds after OnShow.
Routine PopupSuperEventCat::TellStory() {
    co_await Seconds(CatPause);
    _voiceManager->PlayVoice("superEvent_cat_start");
    co_await _cat->SetAlpha(0, CatFadeSeconds);
    co_await SpriteRendererExtensions::SetAlpha(_catContour, 1, CatFadeSeconds);
    co_await Seconds(CatPause);
}

void PopupSuperEventFire::Describe(Fields& fields) {
    AbstractPopupSuperEvent::Describe(fields);
    fields.Required("fire", _fire);
}

Routine PopupSuperEventFire::TellStory() {
    co_await Seconds(FireDelay);
    _voiceManager->PlayPopupVoice("locations_tip_eventSuperFire");
    co_await SpriteRendererExtensions::SetAlpha(_fire, 1, FireFadeSeconds);
}

void PopupSuperEventStorm::OnShow(Callback<> callback) {
    AbstractPopupSuperEvent::OnShow(std::move(callback));
    _voiceManager->PlayPopupVoice("v_superEventStormFindCargo");
}

// There is nothing to animate; the wait holds the button back while the voice begun in OnShow
// plays.
Routine PopupSuperEventStorm::TellStory() {
    co_await Seconds(StormSeconds);
}

} // namespace wisp
