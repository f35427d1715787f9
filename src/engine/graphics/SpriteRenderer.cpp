#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/Core.h"
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace wisp {

WISP_COMPONENT(SpriteRenderer);

namespace {

/// The four lines each way that cut a rectangle into nine, from the bottom left.
using Cuts = std::array<Vec2, 4>;

Cuts Cut(Vec2 from, Vec2 to, Vec2 firstBorder, Vec2 lastBorder) {
    return {from, from + firstBorder, to - lastBorder, to};
}

void AddSliced(DrawList& list, const Sprite& sprite, const Rect& rect, const Affine& toWorld,
               PackedColor color, const Paint& paint) {
    const Vec2 low{sprite.slice.left, sprite.slice.bottom};
    const Vec2 high{sprite.slice.right, sprite.slice.top};
    // Borders that have no room shrink together.
    const Vec2 fit = glm::min(rect.Size() / glm::max(low + high, FLT_EPSILON), 1.0f);
    const Cuts at = Cut(rect.min, rect.max, low * fit, high * fit);

    const Rect& whole = sprite.uv;
    const Vec2 uvPerUnit = Vec2(whole.Width(), -whole.Height()) / sprite.rect.Size();
    const Cuts uv =
        Cut({whole.min.x, whole.max.y}, {whole.max.x, whole.min.y}, low * uvPerUnit, high * uvPerUnit);

    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x) {
            const Rect part{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            // A panel's middle, stretched, hides what lies under it.
            const bool hides = x == 1 && y == 1 && sprite.solidMiddle;
            const Rect hidden = toWorld.Bounds(part);
            list.Add(part, {{uv[x].x, uv[y + 1].y}, {uv[x + 1].x, uv[y].y}}, toWorld, color, paint,
                     hides ? std::span(&hidden, 1) : std::span<const Rect>());
        }
}

/// A texel's colour as the sprite shader gives it, multiplied by the tint.
PackedColor Tinted(const std::array<uint8_t, 4>& texel, PackedColor tint) {
    const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    PackedColor tinted;
    tinted.r = times(texel[0], tint.r);
    tinted.g = times(texel[1], tint.g);
    tinted.b = times(texel[2], tint.b);
    tinted.a = times(texel[3], tint.a);
    return tinted;
}

/// Whether the sprite shader reads only the sprite's largest level wherever it is drawn, whichever way it is
/// turned or stretched: where no pixel of the screen spans more than so many of its texels. The shader's
/// level bias keeps the largest level up to some 1.9, and the device draws a batch that goes no further as
/// if the page had no smaller levels.
constexpr float MostTexelsPerPixelOfTheLargestLevel = 1.7f;

/// Whether the sprite is drawn no smaller than the most texels to a pixel that are read from its largest
/// level alone. False where the screen's pixels are not known.
bool ReadsOnlyItsLargestLevel(const DrawList& list, const Sprite& sprite, const Rect& rect,
                              const Affine& toWorld) {
    const Vec2 stretch = rect.Size() / sprite.rect.Size();
    const Vec2 x = toWorld.x * stretch.x * list.ScreenPixelsPerUnit();
    const Vec2 y = toWorld.y * stretch.y * list.ScreenPixelsPerUnit();
    // The least that the mapping stretches any way, from its sums and differences.
    const float least = std::abs(std::hypot(x.x + y.y, x.y - y.x) - std::hypot(x.x - y.y, x.y + y.x)) / 2;
    return least > 0 && least * MostTexelsPerPixelOfTheLargestLevel >= PixelsPerUnit * sprite.atlasScale;
}

/// Of the rectangles that a piece hides, those that are passed on.
constexpr size_t MostHidden = 4;

/// Each piece where the whole sprite would have put it. Neighbours' corners are worked out alike, so that
/// they meet without a seam.
void AddPieces(DrawList& list, const Sprite& sprite, const Rect& rect, const Affine& toWorld,
               PackedColor color, const Paint& paint) {
    const Rect& whole = sprite.rect;
    const auto place = [&](Vec2 point) {
        const Vec2 share = (point - whole.min) / whole.Size();
        return Vertex{toWorld.Point(rect.min + share * rect.Size()),
                      {glm::mix(sprite.uv.min.x, sprite.uv.max.x, share.x),
                       glm::mix(sprite.uv.max.y, sprite.uv.min.y, share.y)},
                      color};
    };
    // A piece that needs no texture may show before those that do.
    list.Expect(paint.texture, toWorld.Bounds(rect));
    std::optional<PieceSizes> skipped;
    for (const SpritePiece& piece : *sprite.pieces) {
        if (piece.sizes != PieceSizes::All) {
            if (!skipped)
                skipped = ReadsOnlyItsLargestLevel(list, sprite, rect, toWorld) ? PieceSizes::Smaller
                                                                                : PieceSizes::NoSmaller;
            if (piece.sizes == *skipped)
                continue;
        }
        if (const auto& outline = piece.outline; !outline.empty()) {
            // A fan of quads from the first corner; the last is a triangle where the corners are odd.
            const Vertex first = place(outline[0]);
            for (size_t i = 1; i + 1 < outline.size(); i += 2)
                list.Add({first, place(outline[i]), place(outline[i + 1]),
                          place(outline[std::min(i + 2, outline.size() - 1)])},
                         {paint.texture, piece.solid, paint.effect});
            continue;
        }
        const Rect& at = piece.rect;
        Quad quad{place(at.min), place({at.max.x, at.min.y}), place(at.max), place({at.min.x, at.max.y})};
        // An effect reads the texture around, so only a piece without one can do without it.
        if (piece.color && !paint.effect) {
            const PackedColor top = Tinted(*piece.color, color), bottom = Tinted(piece.bottomColor, color);
            quad[0].color = quad[1].color = bottom;
            quad[2].color = quad[3].color = top;
            list.Add(quad, {});
        } else if (!piece.hides.empty()) {
            std::array<Rect, MostHidden> hidden;
            const size_t count = std::min(piece.hides.size(), hidden.size());
            for (size_t i = 0; i < count; ++i) {
                const Vec2 low = place(piece.hides[i].min).position,
                           high = place(piece.hides[i].max).position;
                hidden[i] = {glm::min(low, high), glm::max(low, high)};
            }
            list.Add(quad, {paint.texture, piece.solid, paint.effect}, std::span(hidden.data(), count));
        } else {
            list.Add(quad, {paint.texture, piece.solid, paint.effect});
        }
    }
}

/// Where the sprite reads only solid texels, across its pieces, as drawn over `rect`: what it hides.
void AddHidden(DrawList& list, const Sprite& sprite, const Rect& rect, const Affine& toWorld,
               PackedColor color, const Paint& paint) {
    // Turned, its rectangles are not upright.
    if (toWorld.x.y != 0 || toWorld.y.x != 0)
        return;
    std::array<Rect, MostHidden> hidden;
    const size_t count = std::min(sprite.hides->size(), hidden.size());
    for (size_t i = 0; i < count; ++i) {
        const Rect& inside = (*sprite.hides)[i];
        const auto place = [&](Vec2 point) {
            return toWorld.Point(rect.min + (point - sprite.rect.min) / sprite.rect.Size() * rect.Size());
        };
        const Vec2 low = place(inside.min), high = place(inside.max);
        hidden[i] = {glm::min(low, high), glm::max(low, high)};
    }
    list.Hide(std::span(hidden.data(), count), paint, color);
}

Rect Grown(const Rect& rect, Vec2 share) {
    return {rect.min - rect.Size() * share, rect.max + rect.Size() * share};
}

} // namespace

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Authored("sprite", _sprite).Authored("size", _size).Authored("material", _material);
    fields.Authored("flipX", _flipX).Authored("flipY", _flipY).Authored("additive", _additive);
}

Rect SpriteRenderer::SizedRect() const {
    if (!_size || !_sprite)
        return _sprite.rect;
    const Vec2 stretch = *_size / _sprite.rect.Size();
    return {_sprite.rect.min * stretch, _sprite.rect.max * stretch};
}

void SpriteRenderer::Draw(DrawList& list) {
    const Color color = ShownColor();
    if (!_sprite || color.a <= 0)
        return list.Expect(_sprite.texture.get(), (GetTransform().ToWorld() * Flip()).Bounds(SizedRect()));
    if (_material.GetShader() == Shader::Default)
        return DrawWith(list, color, nullptr);

    auto [effect, tint] = _material.Resolve(_properties);
    effect.uv = _sprite.uv;
    // An effect at rest must not cost the sprite its place in the batch.
    const bool atRest =
        effect.grayscale == 0 && effect.flatness == 0 && effect.outlineWidth == 0 && effect.sweep == 1;
    DrawWith(list, color * tint, atRest ? nullptr : &effect);
}

void SpriteRenderer::Expect(DrawList& list) const {
    list.Expect(_sprite.texture.get());
}

void SpriteRenderer::DrawWith(DrawList& list, Color color, const Effect* effect) const {
    const Affine toWorld = GetTransform().ToWorld() * Flip();
    const PackedColor packed = _additive ? PackedColor::Additive(color) : color;
    const Paint paint{_sprite.texture.get(), _sprite.opaque, effect};
    const bool sliced = _size && _sprite.slice != Borders{};
    const bool outlined = !sliced && effect && effect->outlineWidth > 0;
    const Vec2 margin =
        outlined ? effect->outlineWidth / (_sprite.rect.Size() * PixelsPerUnit * _sprite.atlasScale)
                 : Vec2(0);
    const Rect rect = Grown(SizedRect(), margin);
    // Most of a street lies out of sight at any moment; its quads, a piece at a time, would all be dropped.
    if (list.OutOfSight(paint.texture, toWorld.Bounds(rect)))
        return;

    if (_sprite.hides && !sliced && !outlined)
        AddHidden(list, _sprite, rect, toWorld, packed, paint);
    if (sliced) {
        AddSliced(list, _sprite, rect, toWorld, packed, paint);
    } else if (outlined) {
        list.Add(rect, Grown(_sprite.uv, margin), toWorld, packed, paint);
    } else if (_sprite.pieces) {
        AddPieces(list, _sprite, rect, toWorld, packed, paint);
    } else {
        list.Add(rect, _sprite.uv, toWorld, packed, paint);
    }
}

} // namespace wisp
