/*
 * Records where the object has been and draws a ribbon through those points. AfterFrameUpdate
 * drops old points and puts new ones at the front, so index 0 is the head, and Draw relies on that
 * order for widths and colours. Points stay in world space, so the ribbon doesn't move along with
 * its object.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/core/Core.h"
#include "engine/effects/Ramp.h"
#include "engine/graphics/DrawList.h"

namespace wisp {

WISP_COMPONENT(TrailRenderer);

namespace {

/// In units. Shorter steps have no steady direction.
constexpr float ShortestStep = 0.03f;
/// The share of the width that is solid; the rest fades to nothing, in place of anti-aliasing.
constexpr float SolidShare = 0.75f;

/// The vertices across the ribbon at one point: clear, solid, solid, clear.
using Rib = std::array<Vertex, 4>;

// The edge vertices have the same colour at alpha 0. For a ribbon 0.4 wide, toEdge is 0.2 long and
// the solid part ends at 0.15.
Rib RibAt(Vec2 middle, Vec2 toEdge, Color color) {
    const PackedColor clear = color.WithAlpha(0);
    return {{{middle - toEdge, {}, clear},
             {middle - toEdge * SolidShare, {}, color},
             {middle + toEdge * SolidShare, {}, color},
             {middle + toEdge, {}, clear}}};
}

} // namespace

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Authored("seconds", _seconds).Authored("widths", _widths).Authored("gradient", _gradient);
}

void TrailRenderer::AfterFrameUpdate() {
    const double now = Time().Now();
    // Expiry doesn't depend on movement, so the trail of a resting object shrinks until a single
    // point is left, which draws nothing.
    std::erase_if(_points, [&](const Point& point) { return now - point.time > _seconds; });
    const Vec2 position = GetTransform().Position();
    // The head is added only after a full step, so the ribbon may end just short of the object.
    if (_points.empty() || Distance(_points.front().position, position) >= ShortestStep)
        _points.insert(_points.begin(), {position, now});
}

Rect TrailRenderer::LocalBounds() const {
    // Bounds are wanted in the object's space, so each world point goes back through the inverse
    // transform.
    const Affine toLocal = GetTransform().ToWorld().Inverse();
    Rect bounds;
    for (const Point& point : _points)
        bounds = bounds.United(Rect::Around(toLocal.Point(point.position), {0, 0}));
    return bounds;
}

void TrailRenderer::Draw(DrawList& list) {
    if (_points.size() < 2)
        return;
    const size_t last = _points.size() - 1;
    Rib previous;
    for (size_t i = 0; i <= last; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        // The direction runs from one neighbour to the other, which smooths corners; at either end
        // the point itself stands in for the missing neighbour.
        const Vec2 along = _points[std::min(i + 1, last)].position - _points[i ? i - 1 : 0].position;
        // A quarter turn of the direction, at unit length. Where the trail doubles back the
        // neighbours may coincide; the floor then prevents a division by zero and the rib shrinks
        // to nothing.
        const Vec2 across = Vec2(-along.y, along.x) / std::max(glm::length(along), ShortestStep);
        const float width = RampAt(_widths, t, 0.0f) * _widthMultiplier;
        const Rib rib =
            RibAt(_points[i].position, across * width / 2.0f, GetColor() * RampAt(_gradient, t, Color()));
        // Three quads join this rib to the one before; the first rib has none before it.
        for (size_t strip = 0; i > 0 && strip + 1 < rib.size(); ++strip)
            list.Add({previous[strip], previous[strip + 1], rib[strip + 1], rib[strip]}, {});
        previous = rib;
    }
}

} // namespace wisp
