#pragma once

#include "engine/text/TextLayout.h"

#include <limits>
#include <map>

namespace wisp {

class DrawList;
class Fields;

/// Tints each line from its top to its bottom.
struct TextGradient {
    Color top, bottom;

    void Describe(Fields& fields);
};

/// What can change about a text without its being laid out again.
struct TextLook {
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    std::optional<TextGradient> gradient;
    /// In pixels, at 100 to the unit.
    float outlineWidth = 0;
    /// The plum of the pictures' own outlines.
    Color outlineColor{0.29f, 0.2f, 0.275f};
    int visibleCharacters = AllCharacters;
};

/// The quads of one layout, which every call must be given.
class TextMesh {
public:
    /// Fetches other glyphs when the text is shown at another size, or with another outline, and says
    /// whether it did.
    bool Refresh(const TextLayout& layout, GlyphAtlas& atlas, float screenPixelsPerUnit, float outlineWidth);
    /// Draws into the atlas up to so many of the glyphs that `Refresh` would fetch and the atlas lacks, so
    /// that the work can be spread over frames; returns how many it drew.
    int Fetch(const TextLayout& layout, GlyphAtlas& atlas, float screenPixelsPerUnit, float outlineWidth,
              int most) const;
    void Draw(DrawList& list, const TextLayout& layout, const Affine& toWorld, Color color,
              const TextLook& look) const;

    TextCharacter::Corners Vertices(const TextLayout& layout, size_t index) const;
    void Move(const TextLayout& layout, size_t index, const TextCharacter::Corners& vertices);

private:
    struct Piece {
        size_t character = 0;
        /// Its rectangle is in the label's space.
        Sprite sprite;
        bool isOutline = false;
    };

    /// Calls `use(character's index, cut, glyph)` for every glyph that the layout shows, outlines first, and
    /// `picture(character's index)` for every picture, until `use` returns false.
    template <class Use, class Picture>
    static void VisitGlyphs(const TextLayout& layout, float screenPixelsPerUnit, float outlineWidth, Use use,
                            Picture picture);
    void AddGlyph(const TextCharacter& character, size_t index, GlyphAtlas& atlas, const Font::Cut& cut,
                  const ShapedCharacter::Glyph& glyph, bool isOutline);
    void AddPicture(const TextCharacter& character, size_t index);
    /// The slant of italics, then the move of its vertices.
    Affine Placement(const TextCharacter& character, size_t index) const;

    /// All outlines come first, so that none covers a neighbouring letter.
    std::vector<Piece> _pieces;
    int _pixelsPerEm = 0;
    float _outlineWidth = 0;
    std::map<size_t, TextCharacter::Corners> _moved;
};

} // namespace wisp
