/*
 * Keeps a laid-out text as textured pieces, for glyphs, their outlines and pictures, and draws
 * them. `Refresh` makes the pieces and has to come before `Draw`; `Fetch` only fills the atlas
 * ahead of it, a few glyphs a call. Both find their glyphs through `VisitGlyphs`, so they ask for
 * the same cuts. Colours, slant and moved corners are applied while drawing and need no new
 * pieces. Pieces refer to characters by index, so they must be drawn with the layout they were
 * made from.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/Fields.h"
#include "engine/graphics/DrawList.h"

#include <cmath>

namespace wisp {
namespace {

// Sideways shift for each unit of height above the baseline.
constexpr float ItalicSlant = 0.2f;
/// In ems: a picture is centred on the capitals.
constexpr float PictureDrop = 0.12f;

Color FillColor(const TextCharacter& character, Color label, const TextLook& look, float y) {
    if (character.sprite)
        return {};
    // `Draw` multiplies the alphas in by itself; left in here, they would count twice.
    const Color color = character.style.color.value_or(label).WithAlpha(1);
    if (!look.gradient)
        return color;
    // Measured over the cell and not the glyph, so low and tall letters of one size share the same
    // gradient. Clamped because glyphs may reach outside their cells.
    const float height = Clamp01((y - character.cell.min.y) / character.cell.Height());
    return color * Lerp(look.gradient->bottom, look.gradient->top, height);
}

} // namespace

void TextGradient::Describe(Fields& fields) {
    fields.Required("top", top).Required("bottom", bottom);
}

bool TextMesh::Refresh(const TextLayout& layout, GlyphAtlas& atlas, float screenPixelsPerUnit,
                       float outlineWidth) {
    const int pixelsPerEm = GlyphAtlas::StepUp(layout.fontSize / PixelsPerUnit * screenPixelsPerUnit);
    // Sizes that step to the same value keep their pieces, so a slight zoom costs nothing. The
    // layout is not compared: pieces made from another one would be kept.
    if (pixelsPerEm == _pixelsPerEm && outlineWidth == _outlineWidth)
        return false;
    _pixelsPerEm = pixelsPerEm;
    _outlineWidth = outlineWidth;
    _pieces.clear();
    VisitGlyphs(
        layout, screenPixelsPerUnit, outlineWidth,
        [&](size_t index, const Font::Cut& cut, const ShapedCharacter::Glyph& glyph, bool isOutline) {
            AddGlyph(layout.characters[index], index, atlas, cut, glyph, isOutline);
            return true;
        },
        [&](size_t index) { AddPicture(layout.characters[index], index); });
    return true;
}

int TextMesh::Fetch(const TextLayout& layout, GlyphAtlas& atlas, float screenPixelsPerUnit,
                    float outlineWidth, int most) const {
    int drawn = 0;
    VisitGlyphs(
        layout, screenPixelsPerUnit, outlineWidth,
        [&](size_t index, const Font::Cut& cut, const ShapedCharacter::Glyph&, bool) {
            const TextCharacter& character = layout.characters[index];
            // Only glyphs missing from the atlas count towards `most`, so a result of 0 from a
            // positive `most` means that none were missing.
            if (!atlas.Has(*character.font, cut)) {
                atlas.Get(*character.font, cut);
                ++drawn;
            }
            return drawn < most;
        },
        [](size_t) {});
    return drawn;
}

template <class Use, class Picture>
void TextMesh::VisitGlyphs(const TextLayout& layout, float screenPixelsPerUnit, float outlineWidth, Use use,
                           Picture picture) {
    // Outlines come in quarter pixels, so that labels of nearly one size share them.
    constexpr float OutlineSteps = 4;
    // All outlines come before all fills; otherwise a letter's outline would cover the letter
    // before it.
    for (const bool isOutline : {true, false})
        for (size_t i = 0; i < layout.characters.size(); ++i) {
            const TextCharacter& character = layout.characters[i];
            if (!character.IsVisible() || character.emSize <= 0 || (isOutline && outlineWidth <= 0))
                continue;
            if (character.sprite) {
                if (!isOutline)
                    picture(i);
                continue;
            }
            const int pixelsPerEm = GlyphAtlas::StepUp(character.emSize * screenPixelsPerUnit);
            const float ems = isOutline ? std::min(outlineWidth / PixelsPerUnit / character.emSize, 1.0f) : 0;
            // Rounded up: 3 pixels on a 60-pixel character are 0.05 em, which at 64 pixels to the
            // em is 3.2 and becomes 3.25.
            const float outline =
                std::ceil(ems * static_cast<float>(pixelsPerEm) * OutlineSteps) / OutlineSteps;
            for (const auto& glyph : character.glyphs)
                if (!use(i, Font::Cut{glyph.id, pixelsPerEm, character.style.bold, outline}, glyph,
                         isOutline))
                    return;
        }
}

void TextMesh::AddGlyph(const TextCharacter& character, size_t index, GlyphAtlas& atlas, const Font::Cut& cut,
                        const ShapedCharacter::Glyph& glyph, bool isOutline) {
    Sprite sprite = atlas.Get(*character.font, cut);
    if (!sprite)
        return;
    const Vec2 origin = Vec2(character.cell.min.x, character.baseline) + glyph.position * character.emSize;
    // The atlas gives the rectangle in ems about the glyph's origin; the character's size turns it
    // into units.
    sprite.rect = {origin + sprite.rect.min * character.emSize, origin + sprite.rect.max * character.emSize};
    _pieces.push_back({index, std::move(sprite), isOutline});
}

void TextMesh::AddPicture(const TextCharacter& character, size_t index) {
    Sprite sprite = character.sprite;
    const float bottom = character.baseline - PictureDrop * character.emSize;
    // One em high and as wide as the cell, whose advance came from the picture's proportions, so
    // it is not stretched.
    sprite.rect = {{character.cell.min.x, bottom}, {character.cell.max.x, bottom + character.emSize}};
    _pieces.push_back({index, std::move(sprite)});
}

void TextMesh::Draw(DrawList& list, const TextLayout& layout, const Affine& toWorld, Color color,
                    const TextLook& look) const {
    for (const auto& [index, sprite, isOutline] : _pieces) {
        // Skips and does not stop, since pieces are not in the order of the text: the fills of
        // early characters follow the outlines of late ones.
        if (static_cast<int>(index) >= look.visibleCharacters)
            continue;
        const TextCharacter& character = layout.characters[index];
        // Label, alpha tag and colour tag multiply: 0.5 for each leaves 0.125. Outlines fade along
        // with their letters.
        const Color fade{.a = color.a * character.style.alpha * character.style.color.value_or(Color()).a};
        const auto colorAt = [&, isOutline = isOutline](float y) {
            return PackedColor((isOutline ? look.outlineColor : FillColor(character, color, look, y)) * fade);
        };
        const Rect &rect = sprite.rect, &uv = sprite.uv;
        const PackedColor low = colorAt(rect.min.y), high = colorAt(rect.max.y);
        const Affine place = toWorld * Placement(character, index);
        // Texture rows run downwards, so the bottom corners take the larger v.
        list.Add({{{place.Point(rect.min), {uv.min.x, uv.max.y}, low},
                   {place.Point({rect.max.x, rect.min.y}), uv.max, low},
                   {place.Point(rect.max), {uv.max.x, uv.min.y}, high},
                   {place.Point({rect.min.x, rect.max.y}), uv.min, high}}},
                 {sprite.texture.get()});
    }
}

Affine TextMesh::Placement(const TextCharacter& character, size_t index) const {
    Affine slant;
    // Shears about the baseline, which stays in place: a point 0.5 above it moves 0.1 to the
    // right.
    if (character.style.italic && !character.sprite)
        slant = {.y = {ItalicSlant, 1}, .origin = {-ItalicSlant * character.baseline, 0}};
    const auto moved = _moved.find(index);
    if (moved == _moved.end())
        return slant;

    // Three corners settle the mapping, so a moved character is drawn as a parallelogram on its
    // bottom left, top left and bottom right.
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = moved->second;
    const Rect& cell = character.cell;
    const Vec2 up = (topLeft - bottomLeft) / cell.Height();
    // A mark has no width of its own to take its direction from.
    const Vec2 across = cell.Width() > 0 ? (bottomRight - bottomLeft) / cell.Width() : Vec2(up.y, -up.x);
    // Read from right to left: slant the glyph, bring the cell's bottom left to the origin, then
    // stretch and turn it onto the moved corners. Parts outside the cell follow along.
    return Affine{across, up, bottomLeft} * Affine{.origin = -cell.min} * slant;
}

TextCharacter::Corners TextMesh::Vertices(const TextLayout& layout, size_t index) const {
    const auto moved = _moved.find(index);
    return moved == _moved.end() ? layout.characters.at(index).Vertices() : moved->second;
}

void TextMesh::Move(const TextLayout& layout, size_t index, const TextCharacter::Corners& vertices) {
    // Characters that draw nothing are passed over. `at` throws for an index outside the text.
    if (layout.characters.at(index).IsVisible())
        _moved[index] = vertices;
}

} // namespace wisp
