/*
 * Moves and zooms the street's camera with two separate tweens, so a move and a zoom can run side
 * by side while a new one of either kind replaces the last. The two event zooms run both for the
 * same time and hang their callback on the zoom.
 */
#include "city/street/LocationCamera.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "framework/ui/InputBlockManager.h"
#include "framework/util/TransformExtensions.h"

namespace wisp {
namespace {

constexpr float LingerSeconds = 2;

} // namespace

bool IsInView(const Camera& camera, Vec2 point) {
    return WispExtensions::Is01Vector2(camera.WorldToViewport(point));
}

WISP_COMPONENT(LocationCamera);

void LocationCamera::Describe(Fields& fields) {
    fields.Injected(_input).Required("toolkitCamera", _toolkitCamera);
}

float LocationCamera::RestWidth() const {
    // The zoom cancels out: a view 10 wide at zoom 1 is 5 wide at zoom 2, and 5 * 2 is 10 again.
    return _toolkitCamera->Extents().Width() * _toolkitCamera->Zoom();
}

void LocationCamera::SetInputEnabled(bool enabled) {
    InputBlockManager(_input).SetInputState(this, enabled);
}

void LocationCamera::EventZoomIn(const Transform& wp, Callback<> callback) {
    MoveTo(wp.Position().x, wp.Position().y, _toolkitCamera->GetTransform().Position().z, EventZoomTime);
    ZoomTo(EventZoomValue, EventZoomTime).OnComplete(std::move(callback));
}

void LocationCamera::EventZoomOut(const Transform& wp, Callback<> callback) {
    Transform& eye = _toolkitCamera->GetTransform();
    // Read before the camera jumps to the spot, as the way back needs the old x and z.
    const Vec3 rest = eye.Position();
    _toolkitCamera->SetZoom(EventZoomValue);
    // Sideways too: near its ends the street cannot bring a spot to the middle of a wide view.
    eye.SetPlanePosition(wp.Position());
    After(LingerSeconds, [this, rest, callback] {
        // The height goes back to 0 and not to where it was before.
        MoveTo(rest.x, 0, rest.z, EventZoomTime);
        ZoomTo(DefaultZoomValue, EventZoomTime).OnComplete(callback);
    });
}

Tween LocationCamera::MoveTo(float x, float y, float z, float time) {
    // The qualifier is needed, since the bare name would find this method, which takes four
    // floats.
    return _movingTween.Start(Behaviour::MoveTo(_toolkitCamera->GetTransform(), {x, y, z}, time))
        .Ease(Ease::Linear);
}

Tween LocationCamera::MoveToY(float posY, float time) {
    // Shares its tween with MoveTo, so each of the two replaces the other.
    return _movingTween.Start(MoveYTo(_toolkitCamera->GetTransform(), posY, time)).Ease(Ease::Linear);
}

Tween LocationCamera::ZoomTo(float value, float time) {
    const auto setZoom = [this](float zoom) { _toolkitCamera->SetZoom(zoom); };
    return _zoomingTween.Start(TweenValue(_toolkitCamera->Zoom(), value, time, setZoom)).Ease(Ease::Linear);
}

} // namespace wisp
