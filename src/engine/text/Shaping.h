#pragma once

#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"

namespace wisp {

/// A character with its glyphs. Lengths are in ems, so one shaping serves every font size.
struct ShapedCharacter : StyledCharacter {
    struct Glyph {
        unsigned id = 0;
        /// From the left end of the character's baseline.
        Vec2 position;
    };

    Font* font = nullptr;
    std::vector<Glyph> glyphs;
    float advance = 0;
    /// An earlier character of the same cluster has the glyphs of both.
    bool continuesCluster = false;
    /// As in Unicode's bidirectional algorithm: odd runs from right to left.
    int level = 0;

    bool IsSpace() const;
};

/// With `rightToLeft` the text is taken to be shaped already, and each character goes to the left of the
/// one before as it is. Otherwise every script joins and runs as its writers expect.
std::vector<ShapedCharacter> Shape(std::vector<StyledCharacter> text, FontLibrary& fonts, FontName font,
                                   bool rightToLeft);

} // namespace wisp
