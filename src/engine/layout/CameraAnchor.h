#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Component.h"

namespace wisp {

class Camera;
class Cameras;

WISP_ENUM(AnchorPoint, LowerLeft, LowerCenter, LowerRight, MiddleLeft, MiddleCenter, MiddleRight, UpperLeft,
          UpperCenter, UpperRight);

/// Keeps its object at a corner, an edge or the middle of a camera's view.
class CameraAnchor : public Component {
public:
    Event<> OnCameraSet;

    void Describe(Fields& fields) override;

    /// The one that it was given, or else the one that draws its object, if any does.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    AnchorPoint Point() const { return _point; }
    void SetPoint(AnchorPoint point);
    /// In hundredths of a unit, y up.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// Takes its place now rather than at the end of the frame.
    void Refresh();

private:
    void OnActivate() override { Refresh(); }
    void OnFirstFrame() override { Refresh(); }
    void AfterFrameUpdate() override { Refresh(); }

    Handle<Camera> _camera;
    AnchorPoint _point = AnchorPoint::MiddleCenter;
    Vec2 _offset;
    Cameras* _cameras = nullptr;
};

} // namespace wisp
