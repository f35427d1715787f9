/*
 * Runs the part of a popup's life that its subclasses share. Show fits the popup camera to the
 * shape of the screen, prepares the close button and then hands over to OnShow; Hide hands over to
 * OnHide and clears the state flags when that calls back. A withheld close button has zero scale,
 * and TryToClose refuses until its growth has ended.
 */
#include "framework/ui/popups/AbstractPopupScreen.h"

#include "engine/core/Core.h"
#include "engine/layout/CameraAnchor.h"
#include "framework/core/saves/SavesService.h"
#include "framework/device/DeviceInfo.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/ui/popups/PopupCamera.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {
namespace {

constexpr float CloseButtonGrowSeconds = 0.5f;
/// The teacher-approved and compliance modes may not keep a player waiting.
constexpr float ShortCloseButtonDelay = 0.2f;

} // namespace

void PopupScreenSettings::Describe(Fields& fields) {
    fields.Authored("popupType", popupType)
        .Authored("cameraFit", cameraFit)
        .Authored("cameraFit2x1", cameraFit2x1);
}

void AbstractPopupScreen::Describe(Fields& fields) {
    fields.Authored("settings", _settings)
        .Authored("anchors", _anchors)
        .Authored("closeButton", _closeButton)
        .Authored("closeButtonAutoShow", _closeButtonAutoShow)
        .Authored("closeButtonShowTime", _closeButtonShowTime)
        .Authored("closeButtonScaleForTeacherApproved", _closeButtonScaleForTeacherApproved)
        .Injected(_savesService)
        .Injected(_popupManager)
        .Injected(_monetizationController)
        .Injected(_deviceInfo);
}

void AbstractPopupScreen::Show(const wisp::PopupData& popupData, Callback<> callback) {
    _popupData = popupData;
    _isShown = true;

    Camera& camera = _popupManager->PopupCamera().GetCamera();
    const DeviceAspectRatio ratio = _deviceInfo->DeviceAspectRatio();
    // Both ratios share one fit: 2:1 and the slightly wider 2.17:1.
    const bool wide = ratio == DeviceAspectRatio::ratio_2x1 || ratio == DeviceAspectRatio::ratio_217x100;
    camera.SetFit(wide ? _settings.cameraFit2x1 : _settings.cameraFit);
    for (CameraAnchor* anchor : _anchors)
        anchor->SetCamera(&camera);

    CloseButtonPrepair();
    OnShow(std::move(callback));
}

void AbstractPopupScreen::Hide(Callback<> callback) {
    if (_closeButton)
        _closeButton->KillTweens();
    _isHiding = true;
    // The flags fall before the callback runs, because the PopupManager may open the next popup
    // from it and first looks at IsShown. Until then both are set, which marks a hide under way.
    const auto onHidden = [this, callback] {
        _isShown = _isHiding = false;
        callback();
    };
    OnHide({this, onHidden});
}

// A refusal is silent: the callback is dropped, not kept for later.
void AbstractPopupScreen::TryToClose(Callback<> callback) {
    if (_isAvailableToClose)
        callback();
}

void AbstractPopupScreen::CloseButtonPrepair() {
    // Without a button nothing is withheld, so the popup can be closed from the start.
    if (!_closeButton)
        return;
    CloseButtonInitStartState();
    if (_closeButtonAutoShow)
        CloseButtonShow();
}

void AbstractPopupScreen::CloseButtonInitStartState() {
    // The time becomes 0 once the button has fully grown, so a later show of the same popup has it
    // at full size at once.
    if (_closeButtonShowTime != 0)
        WithholdCloseButton();
    else if (_closeButton)
        _closeButton->SetLocalScale(1);
}

void AbstractPopupScreen::CloseButtonShow() {
    if (!_closeButton || _closeButtonShowTime == 0)
        return;
    // Either mode replaces the authored delay with the short one.
    const bool prompt =
        _monetizationController->TeacherApproved() || _savesService->UserInfo().UwgCompliance();
    ScaleCloseButton(GetCloseButtonShowScale(), CloseButtonGrowSeconds)
        .Ease(Ease::OutBack)
        .Delay(prompt ? ShortCloseButtonDelay : _closeButtonShowTime)
        .OnComplete([this] {
            // Closing is granted when the growth ends, not when it starts: with the default delay
            // of 3.5 seconds and 0.5 seconds of growth, after 4 seconds.
            _isAvailableToClose = true;
            _closeButtonShowTime = 0;
        });
}

Vec2 AbstractPopupScreen::GetCloseButtonShowScale() const {
    return Vec2(_monetizationController->TeacherApproved() ? _closeButtonScaleForTeacherApproved : 1);
}

void AbstractPopupScreen::WithholdCloseButton() {
    _isAvailableToClose = false;
    if (_closeButton)
        _closeButton->SetLocalScale(0);
}

Tween AbstractPopupScreen::ScaleCloseButton(Vec2 scale, float seconds) {
    _closeButton->KillTweens();
    return ScaleTo(*_closeButton, scale, seconds);
}

} // namespace wisp
