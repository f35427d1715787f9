/*
 * Works out which part of the world a camera shows and converts points between pixels, viewport
 * shares and world units. Extents derives the size from fit, aspect and zoom, View centres it on
 * the object, and the conversions go through View, so they agree with each other. Results are
 * computed on each call. The camera is registered with the shared list only while active.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Core.h"
#include "engine/graphics/Cameras.h"
#include "engine/graphics/Screen.h"

#include <bit>

namespace wisp {

WISP_COMPONENT(Camera);

namespace {

constexpr float SmallestZoom = 0.01f;

float FittedHeight(CameraFit fit, Vec2 nativeSize, float aspect) {
    // The height at which the native width exactly fills the screen. A native size of 16 by 9 at
    // aspect 2 gives 8: Visible takes 9 and shows the whole native area, Fill takes 8 and shows
    // nothing beyond it.
    const float byWidth = nativeSize.x / aspect;
    switch (fit) {
    case CameraFit::Width:
        return byWidth;
    case CameraFit::Visible:
        return std::max(nativeSize.y, byWidth);
    case CameraFit::Fill:
        return std::min(nativeSize.y, byWidth);
    case CameraFit::Height:
        break;
    }
    return nativeSize.y;
}

} // namespace

void Camera::Describe(Fields& fields) {
    fields.Authored("layers", _layers).Authored("depth", _depth).Authored("background", _background);
    fields.Authored("zoom", _zoom).Authored("fit", _fit).Authored("nativeSize", _nativeSize);
    fields.Injected(_screen).Injected(_cameras);
}

void Camera::OnActivate() {
    _cameras->Add(*this);
}

void Camera::OnDeactivate() {
    _cameras->Remove(*this);
}

LayerMask Camera::Layers() const {
    LayerMask mask = 0;
    for (const Layer layer : _layers)
        mask |= MaskOf(layer);
    // With no layers listed, the camera sees the layer of its own object.
    return mask ? mask : MaskOf(GetObject().GetLayer());
}

bool Camera::Sees(const Object& object) const {
    return Layers() & MaskOf(object.GetLayer());
}

float Camera::Depth() const {
    // Unless set, the depth is the index of the highest bit in the mask: 0b101 has a bit width of
    // 3 and gives 2.
    return _depth.value_or(static_cast<float>(std::bit_width(Layers()) - 1));
}

Rect Camera::Extents() const {
    const float aspect = _screen->Aspect();
    // Zoom 2 halves the visible height. The floor keeps a zero or negative zoom from dividing by
    // zero or flipping the view.
    const float height = FittedHeight(_fit, _nativeSize, aspect) / std::max(_zoom, SmallestZoom);
    return Rect::Around({0, 0}, {height * aspect, height});
}

Rect Camera::View() const {
    // Only the position is used; the object's rotation and scale don't affect the view.
    return Rect::Around(GetTransform().Position(), Extents().Size());
}

float Camera::ScreenPixelsPerUnit() const {
    return _screen->Size().y / Extents().Height();
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    const Vec2 share = pixel / _screen->Size();
    // Pixels count down from the top while the world's y goes up, so pixel row 0 maps to the
    // view's greatest y. WorldToScreen must flip in the same way.
    return ViewportToWorld({share.x, 1 - share.y});
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Vec2 share = WorldToViewport(point);
    return Vec2(share.x, 1 - share.y) * _screen->Size();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    const Rect view = View();
    return view.min + point * view.Size();
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    const Rect view = View();
    return (point - view.min) / view.Size();
}

} // namespace wisp
