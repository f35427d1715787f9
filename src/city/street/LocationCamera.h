#pragma once

#include "engine/core/Component.h"
#include "framework/ui/SingleTween.h"

namespace wisp {

class Camera;
class Input;

/// Whether a point of the world lies strictly inside what the camera shows.
bool IsInView(const Camera& camera, Vec2 point);

/// Zooms the street's camera in and out. At rest it looks at the world's origin, and the street slides by.
class LocationCamera : public Component {
public:
    static constexpr float DefaultZoomValue = 1;
    static constexpr float EventZoomValue = 2;
    static constexpr float EventZoomTime = 0.7f;

    void Describe(Fields& fields) override;

    Camera& ToolkitCamera() const { return *_toolkitCamera; }
    /// The width of the view at rest, whatever the zoom is now.
    float RestWidth() const;
    /// An input block of the camera's own, which ends with the scene.
    void SetInputEnabled(bool enabled);

    void EventZoomIn(const Transform& wp, Callback<> callback);
    /// Starts close up, and lingers there before it draws back.
    void EventZoomOut(const Transform& wp, Callback<> callback);

    // Each replaces the move or the zoom that is under way.
    Tween MoveTo(float x, float y, float z, float time);
    Tween MoveToY(float posY, float time);
    Tween ZoomTo(float value, float time);

private:
    void OnDeactivate() override { SetInputEnabled(true); }

    Input* _input = nullptr;
    Handle<Camera> _toolkitCamera;
    SingleTween _zoomingTween;
    SingleTween _movingTween;
};

} // namespace wisp
