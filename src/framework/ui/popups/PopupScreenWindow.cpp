/*
 * Moves a window between a hidden and a shown position, with an optional sound as it sets off.
 * Showing and hiding share one slide tween, whose completion runs the callback. The second popup
 * here adds a callback of its own to the end of its hide.
 */
#include "framework/ui/popups/PopupScreenWindow.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ISoundManager.h"

namespace wisp {

WISP_COMPONENT(PopupScreenWindow);
WISP_COMPONENT(PopupLostInternet);

void PopupScreenWindow::Describe(Fields& fields) {
    AbstractPopupScreen::Describe(fields);
    fields.Required("window", _window)
        .Authored("showedPos", _showedPos)
        .Authored("showEase", _showEase)
        .Authored("showTime", _showTime)
        .Authored("hiddenPos", _hiddenPos)
        .Authored("hideEase", _hideEase)
        .Authored("hideTime", _hideTime)
        .Authored("isShowSound", _isShowSound)
        .Authored("isHideSound", _isHideSound)
        .InjectedIfBound(_soundManager);
}

void PopupScreenWindow::OnCreate() {
    _window->SetLocalPosition(_hiddenPos);
}

void PopupScreenWindow::OnShow(Callback<> callback) {
    // The sound manager is injected only where one is bound, so the flag alone is not enough.
    if (_isShowSound && _soundManager)
        _soundManager->PlaySfx("ui_popupShow");
    Slide(_showedPos, _showTime, _showEase, std::move(callback));
}

void PopupScreenWindow::OnHide(Callback<> callback) {
    if (_isHideSound && _soundManager)
        _soundManager->PlaySfx("ui_popupHide");
    Slide(_hiddenPos, _hideTime, _hideEase, std::move(callback));
}

// The tween under way is killed first, or two of them would pull the window to different places.
void PopupScreenWindow::Slide(Vec3 position, float seconds, Ease ease, Callback<> callback) {
    _slide.Kill();
    _slide = MoveLocalTo(*_window, position, seconds).Ease(ease).OnComplete(std::move(callback));
}

void PopupLostInternet::Describe(Fields& fields) {
    PopupScreenWindow::Describe(fields);
    fields.Argument(_closeCallback);
}

void PopupLostInternet::OnHide(Callback<> callback) {
    // The hide is reported to its caller before the popup's own callback runs. Both wait for the
    // slide, so `callback` is captured by copy to outlive this call.
    const auto onHidden = [this, callback] {
        callback();
        _closeCallback();
    };
    PopupScreenWindow::OnHide({this, onHidden});
}

} // namespace wisp
