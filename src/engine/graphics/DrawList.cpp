#include "engine/graphics/DrawList.h"

#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace wisp {

namespace {

constexpr uint8_t Solid = 255;
/// Blending a small quad costs less than the draw call that not blending it would take.
constexpr float SmallestUnblendedShare = 0.02f;
/// Of a batch that a quad would pass on its way to an earlier one.
constexpr size_t MostQuadsLookedAt = 64;
/// In units: rounding errors must not make a sprite that was fitted to the view seem to fall short of it.
constexpr float CoverTolerance = 0.001f;

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(Clamp01(value) * Solid));
}

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

} // namespace

PackedColor::PackedColor(Color color) {
    const float alpha = Clamp01(color.a);
    r = ToByte(color.r * alpha);
    g = ToByte(color.g * alpha);
    b = ToByte(color.b * alpha);
    a = ToByte(alpha);
}

PackedColor PackedColor::Additive(Color color) {
    PackedColor packed(color);
    packed.a = 0;
    return packed;
}

void DrawList::Reset(Color background) {
    _background = background;
    _opacity = 1;
    _quads.clear();
    _batchOfQuad.clear();
    _batches.clear();
    _batchBounds.clear();
    _batchShown.clear();
    _ordered.clear();
    _isOrdered = true;
    _expected.clear();
}

void DrawList::Expect(Texture* texture) {
    if (texture && !texture->IsOnDevice() && std::ranges::find(_expected, texture) == _expected.end())
        _expected.push_back(texture);
}

void DrawList::SetView(const Rect& view) {
    _view = _visible = view;
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
    _visible = clip ? Rect{glm::max(_view.min, clip->min), glm::min(_view.max, clip->max)} : _view;
}

void DrawList::Add(const Quad& quad, const Paint& paint) {
    if (_opacity >= 1)
        return AddAsItIs(quad, paint);
    Quad faded = quad;
    for (Vertex& corner : faded)
        for (uint8_t* channel : {&corner.color.r, &corner.color.g, &corner.color.b, &corner.color.a})
            *channel = static_cast<uint8_t>(*channel * _opacity);
    AddAsItIs(faded, paint);
}

void DrawList::AddAsItIs(const Quad& quad, const Paint& paint) {
    const auto& [a, b, c, d] = quad;
    const Rect bounds{glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
                      glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
    const Rect shown{glm::max(bounds.min, _visible.min), glm::min(bounds.max, _visible.max)};
    if (!(shown.Width() > 0 && shown.Height() > 0))
        return Expect(paint.texture);
    if (std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.IsInvisible(); }))
        return Expect(paint.texture);

    const bool solid = (paint.opaque || !paint.texture) && !paint.effect &&
                       (a.color.a & b.color.a & c.color.a & d.color.a) == Solid;
    if (solid && CoversScreen(quad, bounds)) {
        for (const Batch& covered : _batches)
            Expect(covered.texture);
        _background.reset();
        _quads.clear();
        _batchOfQuad.clear();
        _batches.clear();
        _batchBounds.clear();
        _batchShown.clear();
    }
    const size_t batch = BatchFor(paint, !solid || Area(shown) < Area(_view) * SmallestUnblendedShare, shown);
    ++_batches[batch].quadCount;
    _batchOfQuad.push_back(batch);
    _quads.push_back(quad);
    _isOrdered = false;
}

void DrawList::Add(const Rect& rect, const Rect& uv, const Affine& toWorld, PackedColor color,
                   const Paint& paint) {
    const Vec2 corner = toWorld.Point(rect.min);
    const Vec2 across = toWorld.x * rect.Width();
    const Vec2 up = toWorld.y * rect.Height();
    Add({{{corner, {uv.min.x, uv.max.y}, color},
          {corner + across, uv.max, color},
          {corner + across + up, {uv.max.x, uv.min.y}, color},
          {corner + up, uv.min, color}}},
        paint);
}

void DrawList::Add(const Sprite& sprite, const Affine& toWorld, PackedColor color) {
    if (sprite)
        Add(sprite.rect, sprite.uv, toWorld, color, {sprite.texture.get(), sprite.opaque});
}

size_t DrawList::BatchFor(const Paint& paint, bool blended, const Rect& shown) {
    const auto overlaps = [&](const Rect& bounds) {
        return shown.min.x < bounds.max.x && bounds.min.x < shown.max.x && shown.min.y < bounds.max.y &&
               bounds.min.y < shown.max.y;
    };
    for (size_t batch = _batches.size(); batch-- > 0;) {
        const Batch& earlier = _batches[batch];
        if (earlier.texture == paint.texture && earlier.blended == blended && earlier.view == _view &&
            earlier.visible == _visible &&
            (paint.effect ? earlier.effect == *paint.effect : !earlier.effect)) {
            Rect& bounds = _batchBounds[batch];
            bounds = {glm::min(bounds.min, shown.min), glm::max(bounds.max, shown.max)};
            _batchShown[batch].push_back(shown);
            return batch;
        }
        // What it would pass must not be drawn over it, and bounds under another view are not comparable.
        // A batch of many quads that come near is taken to overlap, to keep the search short.
        const auto& each = _batchShown[batch];
        if (earlier.view != _view || (overlaps(_batchBounds[batch]) && (each.size() > MostQuadsLookedAt ||
                                                                        std::ranges::any_of(each, overlaps))))
            break;
    }
    const auto effect = paint.effect ? std::optional(*paint.effect) : std::nullopt;
    _batches.push_back(Batch{paint.texture, blended, _view, _visible, effect});
    _batchBounds.push_back(shown);
    _batchShown.push_back({shown});
    return _batches.size() - 1;
}

void DrawList::Order() const {
    if (_isOrdered)
        return;
    size_t first = 0;
    for (Batch& batch : _batches) {
        batch.firstQuad = first;
        first += batch.quadCount;
    }
    _ordered.resize(_quads.size());
    std::vector<size_t> next(_batches.size());
    for (size_t batch = 0; batch < _batches.size(); ++batch)
        next[batch] = _batches[batch].firstQuad;
    for (size_t quad = 0; quad < _quads.size(); ++quad)
        _ordered[next[_batchOfQuad[quad]]++] = _quads[quad];
    _isOrdered = true;
}

bool DrawList::CoversScreen(const Quad& quad, const Rect& bounds) const {
    const Rect reach{bounds.min - CoverTolerance, bounds.max + CoverTolerance};
    if (_visible != _view || !reach.Contains(_view.min) || !reach.Contains(_view.max))
        return false;
    // Only an upright rectangle fills its bounds.
    const auto& [a, b, c, d] = quad;
    return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
           d.position.x == a.position.x;
}

} // namespace wisp
