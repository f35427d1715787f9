/*
 * Turns styled characters into glyphs placed in ems. Each character first gets a font and a level;
 * then the text is cut into runs of one font, level and size, and each run is shaped whole.
 * Pictures, control characters and parts of virtual glyphs are shaped one at a time, as is all
 * text that comes shaped already. The glyphs go back to the characters they came from, so that
 * layout can work character by character.
 */
#include "engine/text/Shaping.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <span>

namespace wisp {
namespace {

using Characters = std::span<ShapedCharacter>;

// In ems: a tab is a fixed advance, not a stop at a column.
constexpr float TabWidth = 2;

bool IsControl(char32_t code) {
    return code < U' ';
}

/// Marks and joiners must be shaped with the letter before them.
bool LeansOnPrevious(char32_t code) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), code) == HB_SCRIPT_INHERITED;
}

// The neutral direction lets the first strongly directed character decide the paragraph's. If the
// library fails, the levels stay at the 0 they were given before.
void AssignLevels(Characters paragraph) {
    std::vector<FriBidiCharType> types;
    for (const ShapedCharacter& character : paragraph)
        types.push_back(fribidi_get_bidi_type(character.code));
    std::vector<FriBidiLevel> levels(types.size());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), nullptr, static_cast<FriBidiStrIndex>(types.size()),
                                            &direction, levels.data()))
        for (size_t i = 0; i < paragraph.size(); ++i)
            paragraph[i].level = levels[i]; // NOLINT(bugprone-signed-char-misuse): a number, not a character
}

/// Calls `use` for each longest stretch in which every character `belongs` with the one before it.
void ForEachRun(Characters text, auto belongs, auto use) {
    // The end of the text is tested first, so `belongs` never reads past it. An empty text gives
    // no runs.
    for (size_t first = 0, end = 1; first < text.size(); ++end)
        if (end == text.size() || !belongs(text[end - 1], text[end])) {
            use(text.subspan(first, end - first));
            first = end;
        }
}

// Places the glyph at the advance so far, then moves on. Marks with no advance get no bold growth,
// which would push the next letter away.
void AddGlyph(ShapedCharacter& character, const Font::ShapedGlyph& glyph) {
    character.glyphs.push_back({glyph.id, Vec2(character.advance, 0) + glyph.offset});
    character.advance += glyph.advance + (character.style.bold && glyph.advance > 0 ? Font::BoldGrowth : 0);
}

std::u32string Spelling(char32_t code, const FontLibrary& fonts) {
    const VirtualGlyph* glyph = fonts.FindVirtual(code);
    return glyph ? glyph->cluster : std::u32string{code};
}

VirtualGlyph::Take TakeOf(char32_t code, const FontLibrary& fonts) {
    const VirtualGlyph* glyph = fonts.FindVirtual(code);
    return glyph ? glyph->take : VirtualGlyph::Take::All;
}

/// Virtual glyphs are spelled out among their neighbours, so that marks find their place on them.
void ShapeTogether(Characters run, const FontLibrary& fonts) {
    std::u32string codes;
    std::vector<ShapedCharacter*> owners;
    for (ShapedCharacter& character : run) {
        codes += Spelling(character.code, fonts);
        // Gives the codes just added to this character: a plain one followed by one spelled with
        // two codes gives owners A, B, B.
        owners.resize(codes.size(), &character);
    }
    for (const Font::ShapedGlyph& glyph : run[0].font->Shape(codes, run[0].level % 2 == 1))
        AddGlyph(*owners[glyph.cluster], glyph);
    // When two letters join in one glyph, the first owns it and the second is left with none. The
    // run's first character has nothing before it to continue.
    for (ShapedCharacter& character : run.subspan(1))
        character.continuesCluster = character.glyphs.empty();
}

void ShapeAlone(ShapedCharacter& character, const FontLibrary& fonts) {
    if (character.sprite) {
        // Pictures are one em high, so the advance is their proportion: 64 by 32 gives 2 ems.
        character.advance = character.sprite.rect.Width() / character.sprite.rect.Height();
    } else if (IsControl(character.code)) {
        character.advance = character.code == U'\t' ? TabWidth : 0;
    } else {
        const auto glyphs = character.font->Shape(Spelling(character.code, fonts), false);
        const VirtualGlyph::Take take = TakeOf(character.code, fonts);
        // `First` keeps only glyph 0; a value other than `All` or `First` keeps the glyphs after
        // it.
        for (size_t i = 0; i < glyphs.size(); ++i)
            if (take == VirtualGlyph::Take::All || (take == VirtualGlyph::Take::First) == (i == 0))
                AddGlyph(character, glyphs[i]);
    }
}

} // namespace

bool ShapedCharacter::IsSpace() const {
    constexpr char32_t ZeroWidthSpace = 0x200B;
    return code == U' ' || IsControl(code) || code == ZeroWidthSpace;
}

std::vector<ShapedCharacter> Shape(std::vector<StyledCharacter> text, FontLibrary& fonts, FontName font,
                                   bool rightToLeft) {
    std::vector<ShapedCharacter> shaped;
    shaped.reserve(text.size());
    for (StyledCharacter& character : text) {
        const char32_t code = Spelling(character.code, fonts).front();
        Font* chosen = nullptr;
        // Keeping the mark in its letter's font keeps both in one run; a change of font would part
        // them.
        if (!shaped.empty() && LeansOnPrevious(code) && shaped.back().font->Has(code))
            chosen = shaped.back().font;
        else if (!character.sprite && !IsControl(code))
            chosen = fonts.FindFor(code, font);
        // Pictures and control characters get the label's font too, since layout asks each
        // character's font for its line height.
        shaped.push_back({std::move(character), chosen ? chosen : &fonts.Get(font)});
        // Level 1 throughout makes the layout reverse each line as a whole.
        shaped.back().level = rightToLeft ? 1 : 0;
    }
    if (!rightToLeft)
        ForEachRun(
            shaped, [](const auto& previous, const auto&) { return previous.code != U'\n'; }, AssignLevels);

    const auto standsAlone = [&](const ShapedCharacter& character) {
        return rightToLeft || character.sprite || IsControl(character.code) ||
               TakeOf(character.code, fonts) != VirtualGlyph::Take::All;
    };
    // Size cuts a run because a joined glyph is scaled by its owner's size alone. Colour and
    // boldness do not, so letters still join across those tags.
    const auto joins = [&](const ShapedCharacter& a, const ShapedCharacter& b) {
        return a.font == b.font && a.level == b.level && a.style.size == b.style.size && !standsAlone(a) &&
               !standsAlone(b);
    };
    ForEachRun(shaped, joins, [&](Characters run) {
        if (standsAlone(run[0]))
            ShapeAlone(run[0], fonts);
        else
            ShapeTogether(run, fonts);
    });
    return shaped;
}

} // namespace wisp
