#pragma once

#include "engine/text/Shaping.h"

#include <array>

namespace wisp {

WISP_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// How a text is to fill its box. Font sizes are in pixels, at 100 to the unit.
struct TextFormat {
    /// In units, centred on the origin. A side of 0 sets no limit, and the text is aligned to the origin.
    Vec2 box;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    /// The distance between lines, against the usual.
    float lineSpacing = 1;
    float fontSize = 60;
    /// Takes the largest size in this range at which the text fits, in place of `fontSize`.
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;

    bool operator==(const TextFormat&) const = default;
};

/// A character in its place. Lengths are in units.
struct TextCharacter : ShapedCharacter {
    /// Bottom left, top left, top right, bottom right.
    using Corners = std::array<Vec2, 4>;

    /// As wide as its advance and as high as its font's line.
    Rect cell;
    float baseline = 0;
    float emSize = 0;
    int line = 0;

    bool IsVisible() const { return sprite || (!glyphs.empty() && !IsSpace()); }
    Corners Vertices() const {
        return {cell.min, {cell.min.x, cell.max.y}, cell.max, {cell.max.x, cell.min.y}};
    }
};

struct TextLayout {
    /// In the order of the text, without its tags.
    std::vector<TextCharacter> characters;
    /// Around the lines, not counting the spaces at which they were wrapped.
    Rect bounds;
    int lineCount = 0;
    /// The one that was used.
    float fontSize = 0;
    /// False when the text sticks out of its box, or a word had to be split.
    bool fits = true;
};

TextLayout LayOut(std::vector<ShapedCharacter> text, const TextFormat& format);

} // namespace wisp
