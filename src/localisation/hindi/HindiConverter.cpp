/*
 * Turns UTF-8 text into glyph codes, one word at a time. ConvertWord puts a word through steps
 * whose order matters: consonants are joined into clusters, nuktas merged, i signs and rephs
 * moved, and top marks merged last. The middle steps work with two strings, the word itself and a
 * code with a class letter for its characters; they look for patterns in the code and edit the
 * word at the matching index. The akhand, nukta and matra steps each build that code anew, because
 * the step before may have changed the word.
 */
#include "localisation/hindi/HindiConverter.h"

#include "engine/text/Utf8.h"
#include "localisation/hindi/HindiTables.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace wisp {
namespace {

using namespace Hindi;
using Text = std::u32string;
using Table = std::span<const Letter>;

// ---- Positions. The steps look past both ends of a word, where they find nothing.

template <class String>
int Length(const String& text) {
    return static_cast<int>(text.size());
}

// Outside the text this gives a zero character, which matches none of the classes looked for, so
// callers need no bounds checks of their own.
template <class String>
auto At(const String& text, int i) {
    return i >= 0 && i < Length(text) ? text[i] : typename String::value_type{};
}

bool IsAnyOf(char letter, std::string_view letters) {
    return letters.find(letter) != letters.npos;
}

// The range is checked first because compare throws when it starts beyond the end.
bool Spells(const std::string& code, int from, std::string_view letters) {
    return from >= 0 && from <= Length(code) && code.compare(from, letters.size(), letters) == 0;
}

void Insert(Text& word, int at, char32_t character) {
    word.insert(word.begin() + std::clamp(at, 0, Length(word)), character);
}

// The target index is counted after the removal: moving 2 to 0 turns "abc" into "cab".
void Move(Text& word, int from, int to) {
    const char32_t character = word[from];
    word.erase(from, 1);
    Insert(word, to, character);
}

template <class String>
void ReplaceEvery(String& text, std::basic_string_view<typename String::value_type> from,
                  std::basic_string_view<typename String::value_type> to) {
    // Each search starts again from the front, so a replacement can be part of the next match:
    // with "CHC" to "pC", "CHCHC" becomes "pCHC" and then "ppC". The replacement must not contain
    // what is sought, or the loop would not end.
    for (size_t at = 0; (at = text.find(from)) != text.npos;)
        text.replace(at, from.size(), to);
}

/// Of several in a row, every other one stays. Answers where those that went had stood.
std::vector<int> RemoveAllEntries(Text& text, char32_t character) {
    std::vector<int> removed;
    for (int i = 0; i < Length(text); ++i)
        if (text[i] == character) {
            // The index leaves out the entries already removed: "xtat" without its t gives 1 and
            // 2, not 1 and 3. TopRafarPermutation adds the difference back.
            removed.push_back(i);
            text.erase(i, 1);
        }
    return removed;
}

// ---- Classes of characters

const Letter* Find(char32_t c, Table table, std::span<const Form> forms) {
    // Forms are the outer loop, so an earlier form of any letter wins over a later form of another
    // that shares its code. Cells of several characters cannot match.
    for (const Form form : forms)
        for (const Letter& letter : table)
            if ((letter.*form).size() == 1 && (letter.*form)[0] == c)
                return &letter;
    return nullptr;
}

const Letter* Find(char32_t c, Table table, std::initializer_list<Form> forms) {
    return Find(c, table, std::span(forms));
}

bool IsConsonant(char32_t c) {
    return Find(c, Consonants, Forms);
}

bool IsConsonantButRa(char32_t c) {
    return c != Rafar && IsConsonant(c);
}

// Finds only halves with a single code of their own; a half that the table spells with more
// characters does not count.
bool IsStandaloneHalf(char32_t c) {
    return Find(c, Consonants, {&Letter::half, &Letter::nuktaHalf});
}

bool IsTopMark(char32_t c) {
    return std::ranges::any_of(TopMerges,
                               [c](const TopMerge& merge) { return merge.first == c || merge.second == c; });
}

// The first test that fits decides, so ra must come before the general consonants. C and A are
// full consonants and akhands, p and a their halves, and k the ra forms of both. H is the halant,
// N the nukta, t the reph, f an i sign, d another dependent vowel and O the rest.
char ClassOf(char32_t c) {
    if (c == Rafar || c == RafarWithNukta)
        return 'R';
    if (Find(c, Consonants, {&Letter::full, &Letter::nukta}))
        return 'C';
    if (IsStandaloneHalf(c))
        return 'p';
    if (Find(c, Consonants, {&Letter::ra, &Letter::nuktaRa}) || Find(c, Akhands, {&Letter::ra}))
        return 'k';
    if (Find(c, Akhands, {&Letter::half, &Letter::nuktaHalf}))
        return 'a';
    if (Find(c, Akhands, {&Letter::full, &Letter::nukta}))
        return 'A';
    if (c == IMatra || (c >= FirstIMatraGlyph && c < FirstIMatraGlyph + IMatraGlyphs))
        return 'f';
    if (DependentVowels.find(c) != DependentVowels.npos)
        return 'd';
    return c == Halant ? 'H' : c == Nukta ? 'N' : c == TopRafarCode ? 't' : 'O';
}

/// A letter for each character, but shorter where a halant joins two consonants.
std::string ConvertToCharCode(const Text& word) {
    std::string code;
    // Starts with one letter per character and then contracts: five characters "CHCHC" end as
    // "ppC". From there on, indexes in the code can fall behind those in the word.
    std::ranges::transform(word, std::back_inserter(code), ClassOf);
    ReplaceEvery(code, "CHR", "k");
    ReplaceEvery(code, "CHC", "pC");
    ReplaceEvery(code, "CNHC", "pNC");
    ReplaceEvery(code, "CHp", "pp");
    return code;
}

/// Spells out again each half form that is really a consonant and a halant.
std::string DeconstructHalfsCharCode(const Text& word, std::string code, int* trueHalves = nullptr) {
    // Going from left to right, each expansion lines the code up with the word before the next
    // index is read. For consonant, halant, consonant, "pC" becomes "CHC" again.
    for (int i = 0; i < Length(code); ++i) {
        if (code[i] != 'p' || At(word, i + 1) != Halant)
            continue;
        if (!IsStandaloneHalf(word[i]))
            code.replace(i, 1, "CH");
        else if (trueHalves)
            ++*trueHalves;
    }
    return code;
}

// ---- Clusters

struct Shaped {
    // What to write, and how many characters of the word that uses up. A character that is looked
    // at but not consumed is shaped in its own turn.
    Text glyphs;
    int consumed;
};

using Window = std::array<char32_t, 4>;

Shaped Yield(std::u32string_view form, std::initializer_list<char32_t> rest, int consumed) {
    return {Text(form).append(rest), consumed};
}

// The window holds the letter and the three characters after it, with zeros past the end of the
// word. The first case that fits wins, so those with a nukta between letter and halant are settled
// before the plain ones.
Shaped ShapeConsonant(const Letter& letter, Window window) {
    const auto [c0, c1, c2, c3] = window;
    if (c1 == Nukta && c2 == Halant && IsConsonantButRa(c3))
        return Yield(letter.half, {c1}, 3);
    if (c1 == Nukta && c2 == Halant && c3 == Rafar)
        return Yield(letter.ra, {Nukta}, 4);
    if (c1 != Halant)
        return {{c0}, 1};
    if (c2 == Nukta && IsConsonantButRa(c3))
        return Yield(letter.half, {c2, c3}, 4);
    // When the half form ends in a halant, the next consonant is left to be shaped by itself.
    // Otherwise it is written out here and passed over, which is why a longer cluster needs
    // another pass.
    if (c0 != Rafar && IsConsonantButRa(c2))
        return letter.half.back() == Halant ? Yield(letter.half, {}, 2) : Yield(letter.half, {c2}, 3);
    if (c0 != Rafar && IsConsonant(c2) && c3 == Nukta)
        return Yield(letter.half, {c2, Nukta}, 4);
    if (Find(c2, Akhands, {&Letter::full}))
        return Yield(letter.half, {c2}, 3);
    if (c2 == Rafar)
        return Yield(letter.ra, {}, 3);
    // Ra before another consonant becomes the reph code, and that consonant stays for the next
    // turn. Ra followed by ra has already been taken by the case above.
    if (c0 == Rafar && IsConsonant(c2))
        return {{TopRafarCode}, 2};
    return {{c0}, 1};
}

Shaped ShapeAkhand(const Letter& akhand, Window window) {
    const auto [c0, c1, c2, c3] = window;
    // The following consonant goes out in the same step, where ShapeConsonant leaves it for the
    // next.
    if (c1 == Nukta && c2 == Halant && IsConsonantButRa(c3))
        return Yield(akhand.half, {c1, c3}, 4);
    if (c1 == Nukta && c2 == Halant && c3 == Rafar)
        return Yield(akhand.ra, {Nukta}, 4);
    if (c1 != Halant)
        return {{c0}, 1};
    if (Find(c2, Akhands, {&Letter::full, &Letter::ra, &Letter::half}))
        return Yield(akhand.half, {c2}, 3);
    if (c2 == Nukta && IsConsonantButRa(c3))
        return Yield(akhand.half, {c2, c3}, 4);
    if (IsConsonant(c2) && c3 == Nukta)
        return Yield(Consonants[&akhand - Akhands.data()].half, {c2, Nukta}, 4);
    if (IsConsonantButRa(c2))
        return Yield(akhand.half, {c2}, 3);
    return c2 == Rafar ? Yield(akhand.ra, {}, 3) : Shaped{{c0}, 1};
}

Text TransformationString(Text word) {
    Text shaped;
    for (int i = 0; i < Length(word);) {
        // A spelled-out akhand is joined before the window is read, or its inner halant would be
        // shaped as an ordinary cluster. The change reaches from here to the end of the word, so
        // `i` stays valid.
        for (size_t k = 0; k < Akhands.size(); ++k)
            if (std::u32string_view(word).substr(i).starts_with(AkhandSpellings[k])) {
                Text rest = word.substr(i);
                ReplaceEvery(rest, AkhandSpellings[k], Akhands[k].full);
                word.replace(i, word.npos, rest);
            }
        const Window window{word[i], At(word, i + 1), At(word, i + 2), At(word, i + 3)};
        Shaped next{{word[i]}, 1};
        if (const Letter* consonant = Find(word[i], Consonants, {&Letter::full}))
            next = ShapeConsonant(*consonant, window);
        else if (const Letter* akhand = Find(word[i], Akhands, {&Letter::full}))
            next = ShapeAkhand(*akhand, window);
        shaped += next.glyphs;
        i += next.consumed;
    }
    return shaped;
}

// One rewrite: where `letters` occurs in the code, the character there is looked up in `table` by
// its `from` form and gives way to its `to` form.
struct Pattern {
    std::string_view letters;
    Table table;
    Form from, to;
};

/// Empty when the pattern's table has nothing for the character at `p`.
Text ReplacementAt(Text& word, int p, const Pattern& pattern) {
    const char32_t c = At(word, p);
    if (const Letter* akhand = Find(c, Akhands, {&Letter::full}))
        return Text(pattern.table[akhand - Akhands.data()].*pattern.to);

    Text replacement;
    for (const Letter& letter : pattern.table) {
        if ((letter.*pattern.from)[0] != c)
            continue;
        // These two have their nukta already.
        if (letter.full == U"\u0929" || letter.full == U"\u0934")
            break;
        replacement = letter.*pattern.to;
        // The caller replaces two characters, which for "CHN" are the consonant and the halant. So
        // the halant is put back here, after the new glyph, and the nukta is erased separately.
        if (const size_t halant = pattern.letters.find('H'); halant != pattern.letters.npos) {
            Insert(replacement, static_cast<int>(halant), Halant);
            if (const size_t nukta = word.find(Nukta); nukta != word.npos)
                word.erase(nukta, 1);
        }
    }
    return replacement;
}

void ReplacePatterns(Text& word, const std::string& code, std::initializer_list<Pattern> patterns) {
    for (const Pattern& pattern : patterns) {
        // A pattern ending in "HR" is replaced whole, three characters for "AHR" and four for
        // "ANHR", as the ra becomes part of the glyph. In "AHC" only the first two go and the
        // consonant stays.
        const size_t replaced = pattern.letters.ends_with("HR") ? pattern.letters.size() : 2;
        for (size_t p = 0; (p = code.find(pattern.letters, p)) != code.npos; ++p) {
            const Text replacement = ReplacementAt(word, static_cast<int>(p), pattern);
            // A character that the table lacks ends the search for this pattern only; the next
            // pattern still gets its turn.
            if (replacement.empty() || p > word.size())
                break;
            word.replace(p, replaced, replacement);
        }
    }
}

void AkhandTransformation(Text& word) {
    ReplacePatterns(word, ConvertToCharCode(word),
                    {{"AHR", Akhands, &Letter::full, &Letter::ra},
                     {"ANHR", Akhands, &Letter::nukta, &Letter::nuktaRa},
                     {"AHC", Akhands, &Letter::full, &Letter::half},
                     {"AHp", Akhands, &Letter::full, &Letter::half},
                     {"AHk", Akhands, &Letter::full, &Letter::half}});
}

void NuktaTransformation(Text& word) {
    // Contracted halves are spelled out first, so that a match in the code has the same index in
    // the word. The class k covers consonants and akhands alike, so "kN" is tried with both
    // tables.
    ReplacePatterns(word, DeconstructHalfsCharCode(word, ConvertToCharCode(word)),
                    {{"CHN", Consonants, &Letter::half, &Letter::nuktaHalf},
                     {"CN", Consonants, &Letter::full, &Letter::nukta},
                     {"pN", Consonants, &Letter::half, &Letter::nuktaHalf},
                     {"kN", Consonants, &Letter::ra, &Letter::nuktaRa},
                     {"AN", Akhands, &Letter::full, &Letter::nukta},
                     {"aN", Akhands, &Letter::half, &Letter::nuktaHalf},
                     {"kN", Akhands, &Letter::ra, &Letter::nuktaRa}});
}

// ---- The i sign and the reph

std::vector<int> IMatraPositions(const Text& word) {
    std::vector<int> positions;
    for (int i = 0; i < Length(word); ++i)
        if (word[i] == IMatra)
            positions.push_back(i);
    return positions;
}

/// Where the cluster begins that ends just before the i sign at `sign`, and at `s + 1` in the code.
int ClusterStart(std::string code, int s, int sign) {
    std::ranges::replace(code, 'a', 'p');
    const int j = std::max(s, 0);
    // In "CpCf", with the sign at 3, the half at 1 belongs to the cluster: the length is 2 and the
    // sign goes to 1. The loop below adds further halves to the left, so "CppCf" also gives 1.
    const bool afterHalf = At(code, j) == 'p' && At(code, j + 1) != 'k';
    int length = afterHalf ? 2 : 1;
    int i = afterHalf ? j : j + 1;
    while (i > 0 && (At(code, i - 1) == 'p' || Spells(code, i - 1, "CHC"))) {
        ++length;
        if (--i == 0)
            length = j + 2;
    }
    if (IsAnyOf(At(code, i), "Od")) {
        --length;
        ++i;
    }
    return i == 0 ? 0 : sign - length;
}

void MoveIMatra(Text& word, const std::string& code, int sign, int trueHalves) {
    const int s = sign - trueHalves - 2;
    if (At(code, s + 1) == 't' || (sign >= 2 && Spells(code, s, "CN"))) {
        Move(word, sign, sign - 2);
    } else if (sign - trueHalves >= 3 && Spells(code, s - 1, "pNC")) {
        Move(word, sign, sign - 3);
        Insert(word, sign - 2, Nukta);
    }
    // The code still describes the word before the moves above, so the word itself is asked
    // whether the sign has yet to move.
    if (IsAnyOf(At(code, s + 1), "CRkAN") && At(word, sign) == IMatra)
        Move(word, sign, ClusterStart(code, s, sign));
}

float Measure(char32_t c, float Letter::*measure) {
    const Letter* letter = Find(c, Consonants, Forms);
    letter = letter ? letter : Find(c, Akhands, {&Letter::full, &Letter::ra, &Letter::half});
    // A character found in neither table adds no width.
    return letter ? letter->*measure : 0;
}

/// Gives each i sign the glyph that reaches over what it was moved past.
void CheckMatraLength(Text& word, const std::vector<int>& start) {
    const std::vector<int> current = IMatraPositions(word);
    for (size_t k = 0; k < current.size() && k < start.size(); ++k) {
        // A sign that has not moved left has nothing to reach over and keeps its plain code.
        if (start[k] <= current[k])
            continue;
        Text span = word.substr(current[k] + 1, start[k] - current[k]);
        // The reph has not been moved yet at this step. Left in, it could stand last and be
        // measured in place of the final letter.
        std::erase(span, TopRafarCode);
        float width = 0;
        // Letters before the last count with their full width, the last one only with its
        // `iMatraFactor`.
        for (size_t i = 0; i < span.size(); ++i)
            width += Measure(span[i], i + 1 == span.size() ? &Letter::iMatraFactor : &Letter::width);
        // The glyphs go up in tenths: a reach of 1.4 gives 14, hence FirstIMatraGlyph + 13. The
        // clamp keeps very short and very long reaches within the glyphs there are.
        const long tenths = std::clamp<long>(std::lround(width * 10), 1, IMatraGlyphs);
        word[word.find(IMatra)] = static_cast<char32_t>(FirstIMatraGlyph + tenths - 1);
    }
}

/// Where the reph goes that stood at `pos`, before its syllable.
int SyllableEnd(const Text& word, std::string code, int pos) {
    if (pos < Length(code))
        code.erase(pos, 1);
    bool walking = At(code, pos) != 'f';
    int i = walking ? pos : pos + 1;
    if (i <= 0 || (i == 1 && At(code, 0) == 'R')) {
        i = 1;
        walking = false;
    } else if (At(code, i - 1) == 'R') {
        --i;
    }
    const std::string spelled = DeconstructHalfsCharCode(word, code);
    // The first step is forced while `walking`, because the letter before `pos` belongs to the
    // previous syllable. After that, halves are passed until a full letter lies behind. A halant
    // that no ra follows ends the walk early.
    for (; walking || (!IsAnyOf(At(code, i - 1), "CARk") && i < Length(code)); ++i, walking = false)
        if (At(spelled, i) == 'H' && At(spelled, i + 1) != 'R')
            break;
    // An aa sign right after the consonant belongs to the syllable, so the reph goes behind it. If
    // a top mark comes last, the reph goes in front of it, next to it for TopSymbolReplacement to
    // merge.
    const int last = At(word, i) == AaMatra ? i : i - 1;
    return IsTopMark(At(word, last)) ? last : last + 1;
}

void TopRafarPermutation(Text& word, std::string code) {
    const std::vector<int> rephs = RemoveAllEntries(word, TopRafarCode);
    // Word and code both get the separator, so that the last syllable too has a character after
    // it. ConvertWord clears it away if the loop does not.
    code += ClassOf(LigatureSeparator);
    word += LigatureSeparator;
    for (int r = 0; r < Length(rephs); ++r) {
        // With no consonant to carry it, the reph returns to its old place. Adding `r` makes up
        // for the rephs already put back.
        if (code.find_first_of("CApR") == code.npos) {
            Insert(word, rephs[r] + r, TopRafarCode);
        } else {
            Insert(word, SyllableEnd(word, code, rephs[r] + r), TopRafarCode);
            RemoveAllEntries(word, LigatureSeparator);
            RemoveAllEntries(word, U'\r');
        }
        code = ConvertToCharCode(word);
    }
}

void MatraPermutation(Text& word) {
    int trueHalves = 0;
    std::string code = DeconstructHalfsCharCode(word, ConvertToCharCode(word), &trueHalves);
    const std::vector<int> start = IMatraPositions(word);
    std::vector<int> positions = start;
    // A sign that opens the word has no cluster to pass, so the loop stops there. Code and
    // positions are taken afresh after each move, as both may have shifted.
    for (size_t n = 0; n < positions.size() && positions[n] > 0; ++n) {
        MoveIMatra(word, code, positions[n], trueHalves);
        code = DeconstructHalfsCharCode(word, ConvertToCharCode(word));
        positions = IMatraPositions(word);
    }
    // Sizing a sign swaps one character of class f for another, so this code still fits the word
    // when the rephs are placed.
    code = ConvertToCharCode(word);
    CheckMatraLength(word, start);
    TopRafarPermutation(word, code);
}

// ---- A word

void DecompositionAdditionalConsonants(Text& word) {
    // The precomposed letters have consecutive codes in the order of the table. Each becomes a
    // letter and a nukta, so later steps meet just one spelling.
    char32_t precomposed = FirstAdditionalConsonant;
    for (const char32_t letter : NuktaConsonantsForDecomposition)
        ReplaceEvery(word, Text{precomposed++}, Text{letter, Nukta});
}

void TopSymbolReplacement(Text& word) {
    // After a merge the rest of the table is tried on the merged mark at the same place, so one
    // mark can take in several.
    for (int p = 0; p + 1 < Length(word); ++p)
        for (const auto& [first, second, merged] : TopMerges)
            if (word[p] == first && At(word, p + 1) == second)
                word.replace(p, 2, 1, merged);
}

Text ConvertWord(Text word) {
    DecompositionAdditionalConsonants(word);
    // The second pass joins the third consonant of a cluster.
    word = TransformationString(TransformationString(word));
    // This has to come before the nukta step, which would merge the akhand and nukta of "ANHR" and
    // leave that pattern nothing to match.
    AkhandTransformation(word);
    NuktaTransformation(word);
    MatraPermutation(word);
    RemoveAllEntries(word, LigatureSeparator);
    RemoveAllEntries(word, Joiner);
    // Non-joiners turn into separators only now, because the removal above would have taken them
    // too.
    std::ranges::replace(word, NonJoiner, LigatureSeparator);
    TopSymbolReplacement(word);
    // A merged mark can be half of a pair listed earlier in the table, which the first run has
    // already gone past.
    TopSymbolReplacement(word);
    return word;
}

} // namespace

std::string HindiConverter::Convert(std::string_view text) const {
    const Text characters = DecodeUtf8(text);
    Text converted;
    for (size_t start = 0; start < characters.size();) {
        // Without a further space or newline, `end` is the size: the separator copied is then
        // empty, and `start` lands beyond the end and finishes the loop. Spaces in a row give
        // empty words, which stay empty.
        const size_t end = std::min(characters.find_first_of(U" \n", start), characters.size());
        converted += ConvertWord(characters.substr(start, end - start)) + characters.substr(end, 1);
        start = end + 1;
    }
    return EncodeUtf8(converted);
}

} // namespace wisp
