/*
 * Fits a rectangle in the object's space to the camera's view. The first frame measures that
 * rectangle if none was authored, and the end of each frame solves for the local scale and
 * position that lay it over the view. Without a camera or a rectangle the object stays as it is.
 */
#include "engine/layout/FillView.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "engine/graphics/Renderer.h"

namespace wisp {

WISP_COMPONENT(FillView);

namespace {

/// In the object's own space. It uses no world transform, since an ancestor may be scaled to nothing.
std::optional<Rect> DrawnBounds(const Object& object) {
    std::optional<Rect> bounds;
    const auto include = [&](const Rect& rect) {
        // Empty boxes are left out, or they would stretch the union to a point where nothing is
        // drawn.
        if (rect.Width() > 0 && rect.Height() > 0)
            bounds = bounds ? bounds->United(rect) : rect;
    };
    for (const Renderer* renderer : object.GetAll<Renderer>())
        include(renderer->LocalBounds());
    for (const auto& child : object.Children()) {
        const Transform& pose = child->GetTransform();
        if (const auto inner = DrawnBounds(*child))
            include(
                Affine::From(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale()).Bounds(*inner));
    }
    return bounds;
}

} // namespace

void FillView::Describe(Fields& fields) {
    fields.Authored("mode", _mode).Authored("rect", _rect).Authored("margin", _margin).Injected(_cameras);
}

void FillView::OnFirstFrame() {
    if (!_rect)
        _rect = DrawnBounds(GetObject());
}

void FillView::AfterFrameUpdate() {
    const Camera* camera = _cameras->Of(GetObject());
    if (!camera || !_rect)
        return;
    Transform& transform = GetTransform();
    const Rect view = camera->View();
    // Local scale and position count in the parent's space, so the view is taken there, margin
    // included.
    const Rect space =
        transform.Parent()->ToWorld().Inverse().Bounds({view.min - _margin, view.max + _margin});

    // A 20 by 10 view over a 4 by 5 rectangle gives (5, 2); Cover then takes 5 both ways.
    Vec2 scale = space.Size() / _rect->Size();
    if (_mode == FillMode::Cover)
        scale = Vec2(std::max(scale.x, scale.y));
    // Takes off the scaled centre, so that a rectangle that lies off the object's origin is still
    // centred in the view.
    Vec3 position(space.Center() - _rect->Center() * scale, transform.LocalPosition().z);
    if (_mode == FillMode::Width) {
        scale.y = transform.LocalScale().y;
        position.y = transform.LocalPosition().y;
    }
    transform.SetLocalScale(scale);
    transform.SetLocalPosition(position);
}

} // namespace wisp
