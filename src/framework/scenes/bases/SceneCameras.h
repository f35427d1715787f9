/*
 * Holds a scene's cameras: a main one, one for the UI, and a list of others that are found by id
 * or by index. Zooming and moving work on whichever camera is passed in.
 */
#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Camera;

struct BaseSceneCamera {
    void Describe(Fields& fields);

    Transform& GetTransform() const;

    Handle<Camera> camera;
};

// Describe is not virtual here: this one hides the base version and has to call it for the camera
// field.
struct AdditionalCamera : BaseSceneCamera {
    void Describe(Fields& fields);

    std::string id;
};

class SceneCameras : public Component {
public:
    static constexpr std::string_view MainCameraId = "MainCamera";
    static constexpr std::string_view UiCameraId = "UiCamera";

    void Describe(Fields& fields) override;

    const BaseSceneCamera& MainCamera() const { return _mainCamera; }
    const BaseSceneCamera& UiCamera() const { return _uiCamera; }
    /// Both are null when there is no such camera.
    const BaseSceneCamera* GetCamera(std::string_view id) const;
    // Counts the additional cameras alone, so 0 is the first of those and not the main camera.
    const AdditionalCamera* GetAdditionalCamera(size_t index) const;

    Tween ZoomCamera(const BaseSceneCamera& sceneCamera, float zoomValue, float time);
    Tween MoveCamera(const BaseSceneCamera& sceneCamera, float x, float y, float time);

private:
    BaseSceneCamera _mainCamera;
    BaseSceneCamera _uiCamera;
    std::vector<AdditionalCamera> _additionalCameras;
};

} // namespace wisp
