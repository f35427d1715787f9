#pragma once

#include "engine/base/Image.h"
#include "engine/base/Math.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace wisp {

/// One font file. Lengths are in ems, y up, unless they say otherwise.
class Font {
public:
    /// The room that a line takes above and below its baseline.
    struct LineBox {
        float ascent = 0.95f;
        float descent = 0.25f;
    };

    struct ShapedGlyph {
        unsigned id = 0;
        /// The index of the first character that it stands for.
        size_t cluster = 0;
        Vec2 offset;
        float advance = 0;
    };

    /// Which picture of a glyph is wanted, in pixels.
    struct Cut {
        unsigned glyph = 0;
        int pixelsPerEm = 0;
        bool bold = false;
        /// Above 0, the picture is of a line along the glyph's edge that reaches this far from it.
        float outline = 0;

        auto operator<=>(const Cut&) const = default; // NOLINT(modernize-use-nullptr): the compiler's own 0
    };

    /// White, with a clear border.
    struct GlyphImage {
        Image image;
        /// About the glyph's origin.
        Rect rect;
    };

    /// How much wider a bold glyph is.
    static constexpr float BoldGrowth = 0.035f;

    /// Throws a ContentError that names a file that is not a font.
    Font(std::filesystem::path file, LineBox lineBox);
    ~Font();

    LineBox GetLineBox() const { return _lineBox; }
    bool Has(char32_t code) const;
    /// The glyphs come from left to right in either direction.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, bool rightToLeft) const;
    /// Empty for a glyph without ink.
    GlyphImage Rasterize(const Cut& cut);

private:
    struct Shaper;
    struct Rasterizer;

    std::filesystem::path _file;
    LineBox _lineBox;
    std::unique_ptr<Shaper> _shaper;
    /// Made for the first glyph that is drawn.
    std::unique_ptr<Rasterizer> _rasterizer;
};

} // namespace wisp
