#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/text/Font.h"

#include <map>

namespace wisp {

/// Glyphs as sprites, drawn at the size at which they are shown. When its page is full the atlas starts
/// afresh; the old page lives on for as long as any sprite on it is held.
class GlyphAtlas {
public:
    GlyphAtlas();

    /// The size to draw glyphs at that are shown at this one. It grows in steps, so that a label that is
    /// being scaled does not need new glyphs in every frame.
    static int StepUp(float pixelsPerEm);

    /// The sprite's rectangle is in ems. A glyph without ink gives an empty sprite.
    Sprite Get(Font& font, const Font::Cut& cut);
    /// Whether `Get` would find it drawn already.
    bool Has(const Font& font, const Font::Cut& cut) const { return _sprites.contains({&font, cut}); }

private:
    /// A row of glyphs of much the same height.
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };

    Sprite Add(Font::GlyphImage glyph);
    Shelf& ShelfFor(int width, int height);

    std::shared_ptr<Texture> _page;
    std::vector<Shelf> _shelves;
    std::map<std::pair<const Font*, Font::Cut>, Sprite> _sprites;
};

} // namespace wisp
