#include "engine/graphics/DrawList.h"

#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace wisp {

namespace {

constexpr uint8_t Solid = 255;
/// Blending a small quad costs less than the draw call that not blending it would take.
constexpr float SmallestUnblendedShare = 0.02f;
/// Up to this share of the view, a solid quad that would need a batch of its own joins a blended one like it
/// instead; it still hides what lies under it. Larger, blending it costs more than the draw call.
constexpr float LargestBlendedSolidShare = 0.05f;
/// Of a batch that a quad would pass on its way to an earlier one.
constexpr size_t MostQuadsLookedAt = 64;
/// In units: rounding errors must not make a sprite that was fitted to the view seem to fall short of it.
constexpr float CoverTolerance = 0.001f;
/// A quad is cut round a solid one drawn over it when that hides at least so much of the view: each cut
/// costs up to three more quads.
constexpr float SmallestHiddenShare = 0.005f;
/// Of the pieces that one quad may be cut into.
constexpr size_t MostPieces = 8;
/// What lies within this share of the view's size around it is near: scrolled or walked to soon, so its
/// pixels are made ready ahead of time and kept.
constexpr float NearShare = 0.25f;
/// A second: what is far that long is let go, but not what a child drags to and fro. Kept for two
/// seconds, the pages that a street's camera had passed lay beside those that it came to.
constexpr int FramesFarBeforeLettingGo = 60;

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(Clamp01(value) * Solid));
}

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool IsEmpty(const Rect& rect) {
    return !(rect.Width() > 0 && rect.Height() > 0);
}

bool Same(PackedColor x, PackedColor y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

/// An upright rectangle, its texture upright on it too, whose colour is the same throughout or changes only
/// from one edge to the opposite one, as a sky's does: such a quad can be cut, exactly but for the colours at
/// the cuts, which are rounded.
bool IsUpright(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
           d.position.x == a.position.x && a.position.x != b.position.x && a.position.y != d.position.y &&
           a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x &&
           ((Same(a.color, b.color) && Same(c.color, d.color)) ||
            (Same(a.color, d.color) && Same(b.color, c.color)));
}

/// The colour of an upright quad at a point on it, which is a corner's own at the corners.
PackedColor ColorAt(const Quad& quad, Vec2 point) {
    const Vertex &a = quad[0], &b = quad[1], &d = quad[3];
    // The corner on the other side of the edges along which the colour stays, and how far towards it.
    const bool changesUp = Same(a.color, b.color);
    const Vertex& other = changesUp ? d : b;
    const float from = changesUp ? a.position.y : a.position.x, to = changesUp ? d.position.y : b.position.x;
    const float at = changesUp ? point.y : point.x;
    if (Same(a.color, other.color) || at == from)
        return a.color;
    if (at == to)
        return other.color;
    const float share = (at - from) / (to - from);
    const auto mix = [&](uint8_t low, uint8_t high) {
        return static_cast<uint8_t>(std::lround(low + share * (static_cast<float>(high) - low)));
    };
    PackedColor color;
    color.r = mix(a.color.r, other.color.r);
    color.g = mix(a.color.g, other.color.g);
    color.b = mix(a.color.b, other.color.b);
    color.a = mix(a.color.a, other.color.a);
    return color;
}

/// The part of an upright quad within `part`, its texture where it was and its colours where they were on
/// `whole`, of which it is a part.
Quad Within(const Quad& quad, const Rect& part, const Quad& whole) {
    const Vertex &a = quad[0], &b = quad[1], &d = quad[3];
    // Exact at the corners that stay.
    const auto u = [&](float x) {
        return x == a.position.x ? a.uv.x
               : x == b.position.x
                   ? b.uv.x
                   : a.uv.x + (x - a.position.x) * (b.uv.x - a.uv.x) / (b.position.x - a.position.x);
    };
    const auto v = [&](float y) {
        return y == a.position.y ? a.uv.y
               : y == d.position.y
                   ? d.uv.y
                   : a.uv.y + (y - a.position.y) * (d.uv.y - a.uv.y) / (d.position.y - a.position.y);
    };
    const float left = std::min(a.position.x, b.position.x), bottom = std::min(a.position.y, d.position.y);
    Quad piece = quad;
    for (Vertex& corner : piece) {
        corner.position = {corner.position.x == left ? part.min.x : part.max.x,
                           corner.position.y == bottom ? part.min.y : part.max.y};
        corner.uv = {u(corner.position.x), v(corner.position.y)};
        corner.color = ColorAt(whole, corner.position);
    }
    return piece;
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
    ClearBatches();
    _ordered.clear();
    _origins.clear();
    _covers.clear();
    _isOrdered = true;
    _expected.clear();
    _near.clear();
    _far.clear();
    _unneeded.clear();
}

void DrawList::ClearBatches() {
    _batches.clear();
    _batchBounds.clear();
    // Each frame has much the same batches as the last, so the room for their quads' bounds stays.
    for (std::vector<Rect>& shown : _batchShown)
        shown.clear();
}

void DrawList::Expect(Texture* texture) {
    if (!texture)
        return;
    if (std::ranges::find(_near, texture) == _near.end())
        _near.push_back(texture);
    if (!texture->IsOnDevice() && std::ranges::find(_expected, texture) == _expected.end())
        _expected.push_back(texture);
}

void DrawList::Expect(Texture* texture, const Rect& bounds) {
    const Vec2 margin = _view.Size() * NearShare;
    const Rect near{_view.min - margin, _view.max + margin};
    if (bounds.min.x < near.max.x && near.min.x < bounds.max.x && bounds.min.y < near.max.y &&
        near.min.y < bounds.max.y)
        return Expect(texture);
    if (texture && std::ranges::find(_far, texture) == _far.end())
        _far.push_back(texture);
}

bool DrawList::OutOfSight(Texture* texture, const Rect& bounds) {
    // Only what lies clearly outside, so that rounding cannot drop a quad that Add would keep.
    const Rect reach{bounds.min - CoverTolerance, bounds.max + CoverTolerance};
    if (reach.max.x > _visible.min.x && _visible.max.x > reach.min.x && reach.max.y > _visible.min.y &&
        _visible.max.y > reach.min.y)
        return false;
    Expect(texture, bounds);
    return true;
}

void DrawList::Finish() {
    _unneeded.clear();
    _framesFarBefore.swap(_framesFar);
    _framesFar.clear();
    for (Texture* texture : _far) {
        if (std::ranges::find(_near, texture) != _near.end() ||
            std::ranges::find(_batches, texture, &Batch::texture) != _batches.end())
            continue;
        const auto known = std::ranges::find(_framesFarBefore, texture, &FarFor::texture);
        const int frames = (known == _framesFarBefore.end() ? 0 : known->frames) + 1;
        _framesFar.push_back({texture, frames});
        if (frames >= FramesFarBeforeLettingGo && texture->CanLetGo())
            _unneeded.push_back(texture);
    }
}

void DrawList::SetView(const Rect& view, float pixelsPerUnit) {
    _view = _visible = view;
    _pixelsPerUnit = pixelsPerUnit;
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
    _visible = clip ? Rect{glm::max(_view.min, clip->min), glm::min(_view.max, clip->max)} : _view;
}

void DrawList::Add(const Quad& quad, const Paint& paint, std::span<const Rect> hides) {
    if (_opacity >= 1)
        return AddAsItIs(quad, paint, hides);
    Quad faded = quad;
    for (Vertex& corner : faded)
        for (uint8_t* channel : {&corner.color.r, &corner.color.g, &corner.color.b, &corner.color.a})
            *channel = static_cast<uint8_t>(*channel * _opacity);
    AddAsItIs(faded, paint, hides);
}

void DrawList::AddAsItIs(const Quad& quad, const Paint& paint, std::span<const Rect> hides) {
    const auto& [a, b, c, d] = quad;
    const Rect bounds{glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
                      glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
    const Rect shown{glm::max(bounds.min, _visible.min), glm::min(bounds.max, _visible.max)};
    if (!(shown.Width() > 0 && shown.Height() > 0))
        return Expect(paint.texture, bounds);
    if (std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.IsInvisible(); }))
        return Expect(paint.texture, bounds);

    const bool drawnSolid = !paint.effect && (a.color.a & b.color.a & c.color.a & d.color.a) == Solid;
    const bool solid = (paint.opaque || !paint.texture) && drawnSolid;
    if (solid && CoversScreen(quad, bounds)) {
        for (const Batch& covered : _batches)
            Expect(covered.texture);
        _background.reset();
        _quads.clear();
        _batchOfQuad.clear();
        ClearBatches();
        _covers.clear();
    }
    // A texture with no pixels, such as a video's before its first picture, hides nothing.
    const bool hidesAny = drawnSolid && (!paint.texture || paint.texture->HasPixels()) && IsUpright(quad);
    const auto cover = [&](const Rect& hidden) {
        if (!IsEmpty(hidden) && Area(hidden) >= Area(_view) * SmallestHiddenShare)
            _covers.push_back({_quads.size(), hidden, _view});
    };
    if (hidesAny && solid)
        cover(shown);
    else if (hidesAny)
        for (const Rect& hidden : hides)
            cover(Overlap(hidden, shown));
    const size_t batch = BatchFor(paint, !solid || Area(shown) < Area(_view) * SmallestUnblendedShare, shown);
    ++_batches[batch].quadCount;
    _batchOfQuad.push_back(batch);
    _quads.push_back(quad);
    _isOrdered = false;
}

void DrawList::Add(const Rect& rect, const Rect& uv, const Affine& toWorld, PackedColor color,
                   const Paint& paint, std::span<const Rect> hides) {
    const Vec2 corner = toWorld.Point(rect.min);
    const Vec2 across = toWorld.x * rect.Width();
    const Vec2 up = toWorld.y * rect.Height();
    Add({{{corner, {uv.min.x, uv.max.y}, color},
          {corner + across, uv.max, color},
          {corner + across + up, {uv.max.x, uv.min.y}, color},
          {corner + up, uv.min, color}}},
        paint, hides);
}

void DrawList::Add(const Sprite& sprite, const Affine& toWorld, PackedColor color) {
    if (sprite)
        Add(sprite.rect, sprite.uv, toWorld, color, {sprite.texture.get(), sprite.opaque});
}

void DrawList::Hide(std::span<const Rect> hidden, const Paint& paint, PackedColor color) {
    if (paint.effect || color.a != Solid || _opacity < 1 || (paint.texture && !paint.texture->HasPixels()))
        return;
    // The quads that draw them are yet to come, so the next one's index stands for them all.
    for (const Rect& rect : hidden)
        if (const Rect shown = Overlap(rect, _visible);
            !IsEmpty(shown) && Area(shown) >= Area(_view) * SmallestHiddenShare)
            _covers.push_back({_quads.size(), shown, _view});
}

std::optional<size_t> DrawList::JoinableBatch(const Paint& paint, bool blended, const Rect& shown) const {
    const auto overlaps = [&](const Rect& bounds) {
        return shown.min.x < bounds.max.x && bounds.min.x < shown.max.x && shown.min.y < bounds.max.y &&
               bounds.min.y < shown.max.y;
    };
    for (size_t batch = _batches.size(); batch-- > 0;) {
        const Batch& earlier = _batches[batch];
        if (earlier.texture == paint.texture && earlier.blended == blended && earlier.view == _view &&
            earlier.visible == _visible && (paint.effect ? earlier.effect == *paint.effect : !earlier.effect))
            return batch;
        // What it would pass must not be drawn over it, and bounds under another view are not comparable.
        // A batch of many quads that come near is taken to overlap, to keep the search short.
        const auto& each = _batchShown[batch];
        if (earlier.view != _view || (overlaps(_batchBounds[batch]) && (each.size() > MostQuadsLookedAt ||
                                                                        std::ranges::any_of(each, overlaps))))
            break;
    }
    return std::nullopt;
}

size_t DrawList::BatchFor(const Paint& paint, bool blended, const Rect& shown) {
    std::optional<size_t> joined = JoinableBatch(paint, blended, shown);
    // A solid quad too small to be worth a draw call of its own is blended with a batch that it can join.
    if (!joined && !blended && Area(shown) < Area(_view) * LargestBlendedSolidShare)
        if ((joined = JoinableBatch(paint, true, shown)))
            blended = true;
    if (joined) {
        Rect& bounds = _batchBounds[*joined];
        bounds = {glm::min(bounds.min, shown.min), glm::max(bounds.max, shown.max)};
        _batchShown[*joined].push_back(shown);
        return *joined;
    }
    Batch& batch = _batches.emplace_back(Batch{paint.texture, blended, _view, _visible});
    if (paint.effect)
        batch.effect = *paint.effect;
    _batchBounds.push_back(shown);
    const size_t added = _batches.size() - 1;
    if (added < _batchShown.size())
        _batchShown[added].push_back(shown);
    else
        _batchShown.push_back({shown});
    return added;
}

void DrawList::Order() const {
    if (_isOrdered)
        return;
    // Each quad's pieces, quad by quad, and how many of them each batch gets.
    _pieces.clear();
    std::vector<size_t> piecesOfQuad(_quads.size());
    for (Batch& batch : _batches)
        batch.quadCount = 0;
    for (size_t quad = 0; quad < _quads.size(); ++quad) {
        const size_t before = _pieces.size();
        Uncovered(quad, _pieces);
        piecesOfQuad[quad] = _pieces.size() - before;
        _batches[_batchOfQuad[quad]].quadCount += piecesOfQuad[quad];
    }
    size_t first = 0;
    for (Batch& batch : _batches) {
        batch.firstQuad = first;
        first += batch.quadCount;
    }
    _ordered.resize(_pieces.size());
    _origins.resize(_pieces.size());
    std::vector<size_t> next(_batches.size());
    for (size_t batch = 0; batch < _batches.size(); ++batch)
        next[batch] = _batches[batch].firstQuad;
    for (size_t quad = 0, piece = 0; quad < _quads.size(); ++quad)
        for (size_t i = 0; i < piecesOfQuad[quad]; ++i) {
            const size_t at = next[_batchOfQuad[quad]]++;
            _ordered[at] = _pieces[piece++];
            _origins[at] = {static_cast<uint32_t>(quad), i == 0};
        }
    _isOrdered = true;
}

void DrawList::Uncovered(size_t quad, std::vector<Quad>& pieces) const {
    const size_t first = pieces.size();
    pieces.push_back(_quads[quad]);
    const Rect& view = _batches[_batchOfQuad[quad]].view;
    if (!IsUpright(_quads[quad]))
        return;
    const Rect whole{glm::min(_quads[quad][0].position, _quads[quad][2].position),
                     glm::max(_quads[quad][0].position, _quads[quad][2].position)};
    const float smallestHidden = Area(view) * SmallestHiddenShare;
    const auto hidesEnough = [&](const Rect& hidden) {
        return !IsEmpty(hidden) && Area(hidden) >= smallestHidden;
    };
    // A cover added later and overlapping this quad is drawn after it, whatever the batches. The covers are
    // in the order of their quads; one that hides too little of the whole quad hides too little of any piece.
    const auto later = std::ranges::upper_bound(_covers, quad, {}, &Cover::quad);
    for (const Cover& cover : std::span(later, _covers.end())) {
        if (cover.view != view || !hidesEnough(Overlap(whole, cover.shown)))
            continue;
        for (size_t i = first; i < pieces.size() && pieces.size() <= MostPieces + first;) {
            const Quad piece = pieces[i];
            const Rect bounds{glm::min(piece[0].position, piece[2].position),
                              glm::max(piece[0].position, piece[2].position)};
            const Rect hidden = Overlap(bounds, cover.shown);
            if (!hidesEnough(hidden)) {
                ++i;
                continue;
            }
            // What is left: the bands below and above the hidden part, and beside it between them.
            pieces.erase(pieces.begin() + static_cast<long>(i));
            for (const Rect& part : {Rect{bounds.min, {bounds.max.x, hidden.min.y}},
                                     Rect{{bounds.min.x, hidden.max.y}, bounds.max},
                                     Rect{{bounds.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
                                     Rect{{hidden.max.x, hidden.min.y}, {bounds.max.x, hidden.max.y}}})
                if (!IsEmpty(part))
                    pieces.push_back(Within(piece, part, _quads[quad]));
        }
    }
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
