/*
 * Computes a place from the camera's viewport, the numbered point and the offset, again after each
 * setter and at the end of every frame, so the object follows a moving camera.
 */
#include "engine/layout/CameraAnchor.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"

namespace wisp {

WISP_COMPONENT(CameraAnchor);

void CameraAnchor::Describe(Fields& fields) {
    fields.Authored("point", _point)
        .Authored("offset", _offset)
        .Authored("camera", _camera)
        .Injected(_cameras);
}

Camera* CameraAnchor::GetCamera() const {
    return _camera ? _camera.Get() : _cameras->Of(GetObject());
}

void CameraAnchor::SetCamera(Camera* camera) {
    _camera = camera;
    // Moves first, so that listeners to OnCameraSet find the object in its new place.
    Refresh();
    OnCameraSet();
}

void CameraAnchor::SetPoint(AnchorPoint point) {
    _point = point;
    Refresh();
}

void CameraAnchor::SetOffset(Vec2 offset) {
    _offset = offset;
    Refresh();
}

void CameraAnchor::Refresh() {
    const Camera* camera = GetCamera();
    if (!camera)
        return;
    // The points are numbered in rows of three.
    const int point = static_cast<int>(_point);
    // UpperCenter is 7: 7 % 3 = 1 and 7 / 3 = 2, halved to (0.5, 1).
    const Vec2 inViewport = Vec2(point % 3, point / 3) / 2.0f;
    GetTransform().SetPlanePosition(camera->ViewportToWorld(inViewport) + _offset / PixelsPerUnit);
}

} // namespace wisp
