/*
 * Holds the data for writing Devanagari with a font that has a ready-made glyph for each shaped
 * form. A letter's row gives its codes by form, akhands have rows of the same kind beside their
 * spellings, and separate ranges serve the i signs by width and the merged marks above the line.
 * Many of the codes are borrowed from U+0980 to U+0A99, which Unicode gives to Bengali, Gurmukhi
 * and Gujarati, so text made of them reads properly in this font alone.
 */
#pragma once

#include <array>
#include <string_view>

/// The glyph codes of the pre-shaped Hindi font, and the letters that they stand for.
namespace wisp::Hindi {

inline constexpr char32_t Halant = 0x094D;
inline constexpr char32_t Nukta = 0x093C;
inline constexpr char32_t IMatra = 0x093F;
inline constexpr char32_t AaMatra = 0x093E;
inline constexpr char32_t Rafar = 0x0930;
inline constexpr char32_t RafarWithNukta = 0x0931;
// The font's own code, unassigned in Unicode. It ends the `ra` form of U+0930 and begins seven
// entries of TopMerges.
inline constexpr char32_t TopRafarCode = 0x09B1;
inline constexpr char32_t LigatureSeparator = 0x2060;
inline constexpr char32_t NonJoiner = 0x200C;
inline constexpr char32_t Joiner = 0x200D;

/// The forms of a consonant or of an akhand conjunct. Each is one character, or a few where the font has no
/// glyph for it.
struct Letter {
    // The last three are the first three with a nukta. U+0915 has the half U+09B3, but U+0919
    // spells its half as the letter and a halant, so a view has to be taken whole, not by its
    // first code.
    std::u32string_view full, half, ra, nukta, nuktaHalf, nuktaRa;
    float width;
    /// How far an i sign has to reach to its stem.
    float iMatraFactor;
};

using Form = std::u32string_view Letter::*;
// In the order of the members, so a form and its nukta twin lie three apart: index 1 is `half`,
// index 4 is `nuktaHalf`.
inline constexpr std::array<Form, 6> Forms{&Letter::full,  &Letter::half,      &Letter::ra,
                                           &Letter::nukta, &Letter::nuktaHalf, &Letter::nuktaRa};

// clang-format off
inline constexpr std::array<Letter, 37> Consonants{{
    {U"\u0915", U"\u09B3", U"\u09FA", U"\u0958", U"\u09D9", U"\u0A21", 1.2f, 0.3f},
    {U"\u0916", U"\u09B4", U"\u09FB", U"\u0959", U"\u09DA", U"\u0A22", 1.2f, 1.0f},
    {U"\u0917", U"\u09B5", U"\u09FC", U"\u095A", U"\u09DB", U"\u0A23", 0.8f, 0.5f},
    {U"\u0918", U"\u09B6", U"\u09FD", U"\u0980", U"\u09DC", U"\u0A24", 0.8f, 0.4f},
    {U"\u0919", U"\u0919\u094D", U"\u09FE", U"\u0981", U"\u0981", U"\u0A25", 0.9f, 0.3f},
    {U"\u091A", U"\u09B8", U"\u09FF", U"\u0982", U"\u09DE", U"\u0A26", 0.9f, 0.7f},
    {U"\u091B", U"\u09B9", U"\u0A00", U"\u0983", U"\u09DF", U"\u0A27", 1.1f, 0.7f},
    {U"\u091C", U"\u09BA", U"\u0A01", U"\u095B", U"\u09E0", U"\u0A28", 1.0f, 0.8f},
    {U"\u091D", U"\u09BB", U"\u0A02", U"\u0984", U"\u09E1", U"\u0A29", 1.1f, 0.9f},
    {U"\u091E", U"\u09BC", U"\u0A03", U"\u0985", U"\u09E2", U"\u0A2A", 1.0f, 0.7f},
    {U"\u091F", U"\u091F\u094D", U"\u0A04", U"\u0986", U"\u0986", U"\u0A2B", 0.7f, 0.3f},
    {U"\u0920", U"\u0920\u094D", U"\u0A05", U"\u0987", U"\u0987", U"\u0A2C", 0.9f, 0.2f},
    {U"\u0921", U"\u0921\u094D", U"\u0A06", U"\u095C", U"\u095C", U"\u0A2D", 0.6f, 0.3f},
    {U"\u0922", U"\u0922\u094D", U"\u0A07", U"\u095D", U"\u095D", U"\u0A2E", 0.8f, 0.4f},
    {U"\u0923", U"\u09C1", U"\u0A08", U"\u0988", U"\u09E7", U"\u0A2F", 1.1f, 0.8f},
    {U"\u0924", U"\u09C2", U"\u0A09", U"\u0989", U"\u09E8", U"\u0A30", 0.8f, 0.4f},
    {U"\u0925", U"\u09C3", U"\u0A0A", U"\u098A", U"\u09E9", U"\u0A31", 0.9f, 0.5f},
    {U"\u0926", U"\u0926\u094D", U"\u0A0B", U"\u098B", U"\u098B", U"\u0A32", 0.7f, 0.3f},
    {U"\u0927", U"\u09C5", U"\u0A0C", U"\u098C", U"\u09EB", U"\u0A33", 0.9f, 0.5f},
    {U"\u0928", U"\u09C6", U"\u0A0D", U"\u0929", U"\u09EC", U"\u0A34", 0.7f, 0.4f},
    {U"\u0929", U"\u09EC", U"\u0A34", U"\uF00F", U"\u0929", U"\u0929", 0.7f, 0.4f},
    {U"\u092A", U"\u09C7", U"\u0A0E", U"\u098F", U"\u09ED", U"\u0A35", 0.7f, 0.3f},
    {U"\u092B", U"\u09C8", U"\u0A0F", U"\u095E", U"\u09EE", U"\u0A36", 1.3f, 0.3f},
    {U"\u092C", U"\u09C9", U"\u0A10", U"\u0990", U"\u09EF", U"\u0A37", 0.8f, 0.4f},
    {U"\u092D", U"\u09CA", U"\u0A11", U"\u0991", U"\u09F0", U"\u0A38", 0.9f, 0.6f},
    {U"\u092E", U"\u09CB", U"\u0A12", U"\u0992", U"\u09F1", U"\u0A39", 0.8f, 0.4f},
    {U"\u092F", U"\u09CC", U"\u0A13", U"\u095F", U"\u09F2", U"\u0A3A", 0.8f, 0.4f},
    {U"\u0930", U"\u0930\u094D", U"\u0930\u09B1", U"\u0931", U"\u0930", U"\u0A3B", 0.0f, 0.1f},
    {U"\u0931", U"\u0931\u094D", U"\u0931\u094D\u0930", U"\u0931\u093C", U"\u0931", U"\u0931", 0.0f, 0.1f},
    {U"\u0932", U"\u09CE", U"\u0A15", U"\u0993", U"\u09F3", U"\u0A3C", 1.0f, 0.8f},
    {U"\u0933", U"\u09CF", U"\u0A16", U"\u0934", U"\u09F4", U"\u0A3D", 1.2f, 0.7f},
    {U"\u0934", U"\u09F4", U"\u0A3D", U"\uF00B", U"\u0934", U"\u0934", 1.2f, 0.7f},
    {U"\u0935", U"\u09D0", U"\u0A17", U"\u0994", U"\u09F5", U"\u0A3E", 0.7f, 0.4f},
    {U"\u0936", U"\u09D1", U"\u0A18", U"\u0995", U"\u09F6", U"\u0A3F", 1.0f, 0.7f},
    {U"\u0937", U"\u09D2", U"\u0A19", U"\u0996", U"\u09F7", U"\u0A40", 0.7f, 0.4f},
    {U"\u0938", U"\u09D3", U"\u0A1A", U"\u0997", U"\u09F8", U"\u0A41", 1.0f, 0.8f},
    {U"\u0939", U"\u09D4", U"\u0A1B", U"\u0998", U"\u09F9", U"\u0A42", 0.7f, 0.3f},
}};

inline constexpr std::array<Letter, 2> Akhands{{
    {U"\u09AF", U"\u09AD", U"\u09A7", U"\u09A9", U"\u09AB", U"\u09A5", 0.8f, 0.8f},
    {U"\u09B0", U"\u09AE", U"\u09A8", U"\u09AA", U"\u09AC", U"\u09A6", 0.8f, 0.8f},
}};
// Spelling and row share an index: U+0915 U+094D U+0937 is row 0, whose full form is U+09AF. The
// first letter of each has a row among the consonants too, so the longer spelling has to be tried
// first.
inline constexpr std::array<std::u32string_view, 2> AkhandSpellings{U"\u0915\u094D\u0937", U"\u091C\u094D\u091E"};

/// The letters from U+0958 on are these with a nukta.
inline constexpr char32_t FirstAdditionalConsonant = 0x0958;
// The position is the distance from U+0958: U+095B is three on, and index 3 is U+091C. The eight
// letters cover U+0958 to U+095F and nothing beyond.
inline constexpr std::u32string_view NuktaConsonantsForDecomposition = U"\u0915\u0916\u0917\u091C\u0921\u0922\u092B\u092F";
// Vowel signs drawn to the right of their consonant, unlike the i sign, which stands to its left.
inline constexpr std::u32string_view DependentVowels = U"\u0940\u093E\u094B\u094A\u0949\u094C";

/// The i signs are for widths of 0.1, 0.2 and so on.
inline constexpr char32_t FirstIMatraGlyph = 0x0A50;
// They fill U+0A50 to U+0A66, for 0.1 up to 2.3. A width of 1.2 takes the twelfth, U+0A5B; a wider
// cluster has no sign of its own.
inline constexpr int IMatraGlyphs = 23;

// Two neighbouring codes and the one glyph that replaces them. The table's order matters: U+09B1
// U+0947 U+0902 becomes U+0A71 U+0902 and then U+0A90. Were U+0947 U+0902 merged first, the result
// would be U+0A80, which no entry joins to U+09B1.
struct TopMerge {
    char32_t first, second, merged;
};

/// The last ten merge what the first eighteen have made.
inline constexpr std::array<TopMerge, 28> TopMerges{{
    {0x09B1, 0x0902, 0x0A70}, {0x09B1, 0x0901, 0x0A76}, {0x09B1, 0x0947, 0x0A71}, {0x09B1, 0x0948, 0x0A72},
    {0x09B1, 0x094B, 0x0A73}, {0x09B1, 0x094C, 0x0A74}, {0x09B1, 0x0940, 0x0A75},
    {0x0947, 0x0902, 0x0A80}, {0x0948, 0x0902, 0x0A81}, {0x094B, 0x0902, 0x0A82}, {0x094C, 0x0902, 0x0A83}, {0x0940, 0x0902, 0x0A84},
    {0x0947, 0x0901, 0x0A85}, {0x0948, 0x0901, 0x0A86}, {0x094B, 0x0901, 0x0A87}, {0x094C, 0x0901, 0x0A88}, {0x0940, 0x0901, 0x0A89},
    {0x0949, 0x0902, 0x0A8A},
    {0x0A71, 0x0902, 0x0A90}, {0x0A72, 0x0902, 0x0A91}, {0x0A73, 0x0902, 0x0A92}, {0x0A74, 0x0902, 0x0A93}, {0x0A75, 0x0902, 0x0A94},
    {0x0A71, 0x0901, 0x0A95}, {0x0A72, 0x0901, 0x0A96}, {0x0A73, 0x0901, 0x0A97}, {0x0A74, 0x0901, 0x0A98}, {0x0A75, 0x0901, 0x0A99},
}};
// clang-format on

} // namespace wisp::Hindi
