/*
 * Controls what stands between the popups and the scene: a camera, a dimming sprite, a collider
 * and the input block. Showing the dim switches the collider on at once, while hiding it leaves
 * the collider alone until the fade has ended. The state wanted after the fade is kept in a
 * member, so that the latest request wins.
 */
#include "framework/ui/popups/PopupCamera.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Collider.h"
#include "framework/ui/InputBlockManager.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {

WISP_COMPONENT(PopupCamera);

void PopupCamera::Describe(Fields& fields) {
    fields.Required("camera", _camera)
        .Authored("dummyAlpha", _dummyAlpha)
        .Authored("dummyShowTime", _dummyShowTime)
        .Authored("dummyHideTime", _dummyHideTime)
        .Required("dummySprite", _dummySprite)
        .Required("dummyCollider", _dummyCollider)
        .Injected(_inputBlock);
}

bool PopupCamera::InputEnabled() const {
    return _inputBlock->IsInputEnabled();
}

void PopupCamera::SetInputEnabled(bool enabled) {
    _inputBlock->SetInputState(this, enabled);
}

bool PopupCamera::BlockColliderEnabled() const {
    return _dummyCollider->IsEnabled();
}

void PopupCamera::SetBlockColliderEnabled(bool enabled) {
    // Noted as well as applied, because a fade that ends later applies the noted value. After
    // HideDummy(false), a call with true during the fade therefore leaves the collider on.
    _blocksAfterFade = enabled;
    _dummyCollider->SetEnabled(enabled);
}

bool PopupCamera::CameraEnabled() const {
    return _camera->GetObject().IsActiveSelf();
}

void PopupCamera::SetCameraEnabled(bool enabled) {
    _camera->GetObject().SetActive(enabled);
}

void PopupCamera::ShowDummy() {
    // A fade towards 0 that is still running would work against this one.
    _dummyTween.Kill();
    _dummyTween = SpriteRendererExtensions::SetAlpha(_dummySprite, _dummyAlpha, _dummyShowTime);
    SetBlockColliderEnabled(true);
}

void PopupCamera::HideDummy(bool blockColliderEnabled) {
    _blocksAfterFade = blockColliderEnabled;
    _dummyTween.Kill();
    _dummyTween = SpriteRendererExtensions::SetAlpha(
        _dummySprite, 0, _dummyHideTime, {this, [this] { SetBlockColliderEnabled(_blocksAfterFade); }});
    // A dim that hides at once has no fade to end, and calls nothing back.
    if (!_dummyTween)
        SetBlockColliderEnabled(blockColliderEnabled);
}

} // namespace wisp
