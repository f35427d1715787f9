/*
 * Turns text into positioned glyphs with HarfBuzz, and single glyphs into pictures with FreeType.
 * Both libraries open the same file, so a glyph id that Shape returns can be passed to Rasterize
 * in a Cut. Shape works in ems whatever the size, while Rasterize draws at a given number of
 * pixels per em and scales the rectangle back to ems, so that the two fit together.
 */
#include "engine/text/Font.h"

#include "engine/base/ContentError.h"

#include <fmt/core.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cstring>

namespace wisp {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos ToFixed(float pixels) {
    return static_cast<FT_Pos>(pixels * 64);
}

ContentError NotAFont(const std::filesystem::path& file) {
    return ContentError(fmt::format("{}: not a usable font", file.string()));
}

// Copies the coverage into all four channels, which gives white with premultiplied alpha. The
// border of one clear pixel keeps linear filtering from picking up a neighbour at the edge.
Font::GlyphImage ToImage(const FT_BitmapGlyphRec& glyph, int pixelsPerEm) {
    constexpr int Border = 1;
    const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0)
        return {};
    Image image{width + 2 * Border, height + 2 * Border};
    image.pixels.resize(static_cast<size_t>(image.width * image.height) * 4);
    for (int y = 0; y < height; ++y) {
        // The pitch is the step in bytes from row to row, and may differ from the width.
        const unsigned char* coverage = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        uint8_t* pixel = &image.pixels[static_cast<size_t>((y + Border) * image.width + Border) * 4];
        for (int x = 0; x < width; ++x, pixel += 4)
            std::memset(pixel, coverage[x], 4);
    }
    // FreeType gives the top edge above the baseline, and the rectangle starts at the bottom. A 10
    // by 12 bitmap with left 1 and top 12, at 32 pixels per em, becomes a 12 by 14 image with its
    // corner at (0, -1), so the rectangle runs from (0, -1/32) to (12/32, 13/32).
    const Vec2 corner(glyph.left - Border, glyph.top - height - Border);
    const auto em = static_cast<float>(pixelsPerEm);
    const Rect rect{corner / em, (corner + Vec2(image.width, image.height)) / em};
    return {std::move(image), rect};
}

} // namespace

struct Font::Shaper {
    explicit Shaper(const std::filesystem::path& file) {
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        font = hb_font_create(face);
        unitsPerEm = static_cast<float>(hb_face_get_upem(face));
        // The font holds its own reference to the face, and the face to the blob, so these only
        // give up ours.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    ~Shaper() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
    }

    hb_font_t* font;
    hb_buffer_t* buffer = hb_buffer_create();
    float unitsPerEm;
};

struct Font::Rasterizer {
    explicit Rasterizer(const std::filesystem::path& file) {
        if (FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face) ||
            FT_Stroker_New(library, &stroker)) {
            FT_Done_FreeType(library);
            throw NotAFont(file);
        }
    }
    ~Rasterizer() {
        FT_Stroker_Done(stroker);
        // This also frees the face. The stroker has to go first, as it was made from the library.
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

Font::Font(std::filesystem::path file, LineBox lineBox)
    : _file(std::move(file)), _lineBox(lineBox), _shaper(std::make_unique<Shaper>(_file)) {
    // HarfBuzz reports no error for a file that it cannot read: it gives an empty face, which
    // shows here as a face without glyphs.
    if (hb_face_get_glyph_count(hb_font_get_face(_shaper->font)) == 0)
        throw NotAFont(_file);
}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_shaper->font, code, &glyph);
}

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text, bool rightToLeft) const {
    // Letters stay apart, as each may be coloured, lifted or revealed on its own.
    constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};

    // The buffer is reused from call to call, so although this method is const, two calls on one
    // font must not overlap.
    hb_buffer_t* buffer = _shaper->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_DO_NOT_INSERT_DOTTED_CIRCLE);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        0, -1);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // A fixed language keeps the guess below from taking the process's locale; what is left to
    // guess is the script.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_shaper->font, buffer, &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to its units per em, so dividing by them gives ems: an advance
    // of 500 in a font of 1000 units is 0.5.
    const float em = _shaper->unitsPerEm;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                          Vec2(positions[i].x_offset, positions[i].y_offset) / em,
                          static_cast<float>(positions[i].x_advance) / em});
    return glyphs;
}

Font::GlyphImage Font::Rasterize(const Cut& cut) {
    if (!_rasterizer)
        _rasterizer = std::make_unique<Rasterizer>(_file);
    const FT_Face face = _rasterizer->face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(cut.pixelsPerEm)) ||
        FT_Load_Glyph(face, cut.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    // Done before the glyph is copied, so that an outline follows the bold shape. At 64 pixels per
    // em the growth is 2.24 pixels.
    if (cut.bold)
        FT_Outline_Embolden(&face->glyph->outline, ToFixed(BoldGrowth * static_cast<float>(cut.pixelsPerEm)));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph))
        return {};
    if (cut.outline > 0) {
        FT_Stroker_Set(_rasterizer->stroker, ToFixed(cut.outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Passing true here and below frees the glyph that is replaced. If a call fails, the old
        // glyph stays in place, so the one FT_Done_Glyph at the end fits every case.
        FT_Glyph_Stroke(&glyph, _rasterizer->stroker, true);
    }
    GlyphImage result;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true))
        result = ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph), cut.pixelsPerEm);
    FT_Done_Glyph(glyph);
    return result;
}

} // namespace wisp
