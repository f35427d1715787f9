#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layer.h"

namespace wisp {

class Cameras;
class Screen;

/// How a camera's native size is fitted to a screen of another shape: by its height, by its width, so that
/// all of it is visible, or so that nothing beyond it is.
WISP_ENUM(CameraFit, Height, Width, Visible, Fill);

/// Shows the objects of some layers on the whole screen, centred on its own position. Screen points are
/// window pixels from the top left; viewport points go from 0 to 1 from the bottom left.
class Camera : public Component {
public:
    Camera() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    /// By default, the layer of its own object.
    LayerMask Layers() const;
    void SetLayers(std::vector<Layer> layers) { _layers = std::move(layers); }
    bool Sees(const Object& object) const;
    /// A camera draws over those of lower depth. By default, the number of its frontmost layer.
    float Depth() const;
    void SetDepth(float depth) { _depth = depth; }
    /// What shows where nothing is drawn, if this is the lowest camera.
    Color Background() const { return _background; }

    float Zoom() const { return _zoom; }
    void SetZoom(float zoom) { _zoom = zoom; }
    CameraFit Fit() const { return _fit; }
    void SetFit(CameraFit fit) { _fit = fit; }
    /// The size in units that its contents were laid out for.
    Vec2 NativeSize() const { return _nativeSize; }
    void SetNativeSize(Vec2 size) { _nativeSize = size; }

    /// What it shows at its present zoom, about its own position.
    Rect Extents() const;
    /// What it shows, in the world.
    Rect View() const;
    /// The screen's pixels to a unit of the world at its present zoom.
    float ScreenPixelsPerUnit() const;

    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    std::vector<Layer> _layers;
    std::optional<float> _depth;
    Color _background{0, 0, 0};
    float _zoom = 1;
    CameraFit _fit = CameraFit::Height;
    Vec2 _nativeSize{ViewHeight * 4 / 3, ViewHeight};
    Screen* _screen = nullptr;
    Cameras* _cameras = nullptr;
};

} // namespace wisp
