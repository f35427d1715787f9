/*
 * Shows and hides a popup in two halves, each driven by a coroutine that waits between tweens. On
 * creation the renderers turn transparent and the elements shrink to nothing; a show then fades in
 * the backgrounds and afterwards the content, and a hide runs the other way round. The alphas
 * recorded on creation are what the fades return to, so creation has to come before any show.
 */
#include "framework/ui/popups/PopupScreenFullscreen.h"

#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {

WISP_COMPONENT(PopupScreenFullscreen);

void PopupScreenFullscreen::Describe(Fields& fields) {
    AbstractPopupScreen::Describe(fields);
    fields.Authored("showTime", _showTime)
        .Authored("hideTime", _hideTime)
        .Authored("mainBG", _mainBG)
        .Authored("elems", _elems)
        .Authored("sprites", _sprites)
        .Authored("labels", _labels);
}

void PopupScreenFullscreen::OnCreate() {
    for (const Renderers* renderers : {&_mainBG, &_sprites, &_labels})
        for (Renderer* renderer : *renderers) {
            // The alpha has to be read before it is set to 0. As `emplace` keeps the first entry,
            // a renderer that stands in two lists does not have its alpha replaced by the 0 of its
            // second visit.
            _alphaValues.emplace(renderer, renderer->Alpha());
            renderer->SetAlpha(0);
        }
    for (Transform* element : _elems)
        element->SetLocalScale(0);
}

void PopupScreenFullscreen::CloseButtonPrepair() {
    if (_closeButton)
        CloseButtonInitStartState();
}

void PopupScreenFullscreen::CloseButtonShow() {
    if (_closeButton)
        ScaleCloseButton(Vec2(1), _showTime / 2 + _closeButtonShowTime).OnComplete([this] {
            SetIsAvailableToClose(true);
        });
}

void PopupScreenFullscreen::OnShow(Callback<> callback) {
    Play(OnShowRoutine(std::move(callback)));
}

void PopupScreenFullscreen::OnHide(Callback<> callback) {
    Play(OnHideRoutine(std::move(callback)));
}

Routine PopupScreenFullscreen::OnShowRoutine(Callback<> callback) {
    const float half = _showTime / 2;
    Fade(_mainBG, true, half);
    co_await Seconds(half);

    AnimateContent(true, half);
    if (_closeButtonAutoShow)
        CloseButtonShow();
    // With a `_showTime` of 0.4 the backgrounds take the first 0.2 s and the content the next 0.2
    // s, so the callback runs at about 0.4 s.
    co_await Seconds(half);
    callback();
}

Routine PopupScreenFullscreen::OnHideRoutine(Callback<> callback) {
    const float half = _hideTime / 2;
    AnimateContent(false, half);
    if (_closeButton)
        ScaleCloseButton(Vec2(0), half);
    co_await Seconds(half);

    Fade(_mainBG, false, half);
    co_await Seconds(half);
    callback();
}

// One routine runs at a time. Stopping the earlier one also drops its callback, and its tweens
// have to go before the start, as the new routine fills the same list.
void PopupScreenFullscreen::Play(Routine routine) {
    _routine.Stop();
    for (const Tween& tween : std::exchange(_tweens, {}))
        tween.Kill();
    _routine = Start(std::move(routine));
}

void PopupScreenFullscreen::Fade(const Renderers& renderers, bool visible, float seconds) {
    for (Renderer* renderer : renderers)
        _tweens.push_back(
            SpriteRendererExtensions::SetAlpha(renderer, visible ? _alphaValues.at(renderer) : 0, seconds));
}

void PopupScreenFullscreen::AnimateContent(bool visible, float seconds) {
    for (Transform* element : _elems)
        _tweens.push_back(ScaleTo(*element, visible ? 1.0f : 0.0f, seconds));
    Fade(_sprites, visible, seconds);
    Fade(_labels, visible, seconds);
}

} // namespace wisp
