#include "localisation/hindi/HindiFont.h"

#include "engine/text/FontLibrary.h"
#include "localisation/hindi/HindiTables.h"

#include <algorithm>
#include <cmath>

namespace wisp {
namespace {

using namespace Hindi;
using Text = std::u32string;

constexpr char32_t LastDevanagari = 0x097F;
/// Sa, whose half form is one unit wide.
constexpr const Letter& UnitHalf = Consonants[35];
/// Ga, whose stem is at its right edge like that of most letters.
constexpr char32_t RephCarrier = 0x0917;

void DefineForms(FontLibrary& fonts, const Letter& letter, const Text& spelling) {
    const Text half{Halant, Joiner}, ra{Halant, Rafar}, nukta = spelling + Nukta;
    const std::array clusters{spelling, spelling + half, spelling + ra, nukta, nukta + half, nukta + ra};
    // Where the table repeats a code, its first meaning holds.
    for (size_t i = 0; i < Forms.size(); ++i)
        if (const auto code = letter.*Forms[i];
            code.size() == 1 && code[0] > LastDevanagari && !fonts.FindVirtual(code[0]))
            fonts.DefineVirtual(code[0], {clusters[i]});
}

/// A cluster for which the real font picks an i sign of about this reach.
Text IMatraCarrier(float width) {
    const bool wide = width > UnitHalf.width + 0.15f;
    const float rest = wide ? width - UnitHalf.width : width;
    const Letter& last = *std::ranges::min_element(Consonants, {}, [rest](const Letter& letter) {
        return std::round(10 * std::abs(letter.iMatraFactor - rest));
    });
    return (wide ? Text(UnitHalf.full) + Halant + Joiner : Text()).append(last.full);
}

} // namespace

void DefineHindiFont(FontLibrary& fonts) {
    for (const Letter& consonant : Consonants)
        DefineForms(fonts, consonant, Text(consonant.full));
    for (size_t i = 0; i < Akhands.size(); ++i)
        DefineForms(fonts, Akhands[i], Text(AkhandSpellings[i]));

    for (int i = 0; i < IMatraGlyphs; ++i)
        fonts.DefineVirtual(FirstIMatraGlyph + i, {IMatraCarrier(static_cast<float>(i + 1) / 10) + IMatra,
                                                   VirtualGlyph::Take::First});

    fonts.DefineVirtual(TopRafarCode, {{Rafar, Halant, RephCarrier}, VirtualGlyph::Take::AllButFirst});
    for (const auto& [first, second, merged] : TopMerges) {
        VirtualGlyph glyph = fonts.FindVirtual(first) ? *fonts.FindVirtual(first) : VirtualGlyph{{first}};
        glyph.cluster += second;
        fonts.DefineVirtual(merged, std::move(glyph));
    }
}

} // namespace wisp
