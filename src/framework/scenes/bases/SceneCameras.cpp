/*
 * Looks up a scene's cameras and animates them. The lookups return pointers into this component's
 * own fields, so they are good only as long as it lives and its list is unchanged.
 */
#include "framework/scenes/bases/SceneCameras.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"

#include <algorithm>

namespace wisp {

WISP_COMPONENT(SceneCameras);

void BaseSceneCamera::Describe(Fields& fields) {
    fields.Required("camera", camera);
}

Transform& BaseSceneCamera::GetTransform() const {
    return camera->GetTransform();
}

void AdditionalCamera::Describe(Fields& fields) {
    BaseSceneCamera::Describe(fields);
    fields.Required("id", id);
}

void SceneCameras::Describe(Fields& fields) {
    fields.Required("mainCamera", _mainCamera)
        .Required("uiCamera", _uiCamera)
        .Authored("additionalCameras", _additionalCameras);
}

// The two fixed ids are tried first, so they win over an additional camera of the same id. Among
// additional cameras with equal ids, the first in the list is found.
const BaseSceneCamera* SceneCameras::GetCamera(std::string_view id) const {
    if (id == MainCameraId)
        return &_mainCamera;
    if (id == UiCameraId)
        return &_uiCamera;
    const auto found = std::ranges::find(_additionalCameras, id, &AdditionalCamera::id);
    return found != _additionalCameras.end() ? &*found : nullptr;
}

const AdditionalCamera* SceneCameras::GetAdditionalCamera(size_t index) const {
    // With two additional cameras, indexes 0 and 1 are valid and 2 gives null.
    return index < _additionalCameras.size() ? &_additionalCameras[index] : nullptr;
}

Tween SceneCameras::ZoomCamera(const BaseSceneCamera& sceneCamera, float zoomValue, float time) {
    Camera& camera = *sceneCamera.camera;
    // The lambdas refer to the Camera itself, not to the BaseSceneCamera, which need not outlive
    // this call.
    return TweenValue(
        camera, [&camera] { return camera.Zoom(); }, [&camera](float zoom) { camera.SetZoom(zoom); },
        zoomValue, time);
}

Tween SceneCameras::MoveCamera(const BaseSceneCamera& sceneCamera, float x, float y, float time) {
    return MoveLocalTo(sceneCamera.GetTransform(), {x, y, 0}, time).Ease(Ease::Linear);
}

} // namespace wisp
