#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Camera;
class Collider;
class InputBlockManager;
class Renderer;

/// Draws the popups above the scene, dims what is behind them and keeps touches from reaching it.
class PopupCamera : public Component {
public:
    void Describe(Fields& fields) override;

    Camera& GetCamera() const { return *_camera; }

    bool InputEnabled() const;
    void SetInputEnabled(bool enabled);
    bool BlockColliderEnabled() const;
    void SetBlockColliderEnabled(bool enabled);
    bool CameraEnabled() const;
    void SetCameraEnabled(bool enabled);

    virtual void ShowDummy();
    /// The collider takes this state once the dim has faded, unless it is set anew in the meantime.
    virtual void HideDummy(bool blockColliderEnabled);

private:
    Handle<Camera> _camera;
    float _dummyAlpha = 0.7f;
    float _dummyShowTime = 0.2f;
    float _dummyHideTime = 0.1f;
    Handle<Renderer> _dummySprite;
    Handle<Collider> _dummyCollider;
    InputBlockManager* _inputBlock = nullptr;
    Tween _dummyTween;
    bool _blocksAfterFade = false;
};

} // namespace wisp
