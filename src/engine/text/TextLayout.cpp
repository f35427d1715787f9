/*
 * Places shaped characters in a box: picks a font size, cuts the text into lines, aligns each line
 * and gives its characters their cells from left to right. The line breaker also serves as the
 * test for auto-sizing; shaped lengths are in ems, so trying another size needs no new shaping.
 * Lines are measured down from the top of the text, while the finished cells have y going up from
 * the middle of the box.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace wisp {
namespace {

using Text = std::span<const ShapedCharacter>;

/// In units: a text must fit a box that was made to its own measured size.
constexpr float FitTolerance = 0.0001f;

struct Line {
    size_t first = 0, end = 0;
    /// Where the spaces at its end begin.
    size_t inkEnd = 0;
    // The width leaves out the spaces at the end. Ascent and descent are both positive distances
    // from the baseline.
    float width = 0, ascent = 0, descent = 0;
    /// Down from the top of the text.
    float baseline = 0;
};

/// A text cut into lines at one font size.
class Paragraphs {
public:
    Paragraphs(Text text, const TextFormat& format, float fontSize)
        : _text(text), _format(format), _fontSize(fontSize) {
        // Each line takes at least one character, so this ends. An empty text has no lines, and a
        // newline at the very end opens no further one.
        for (size_t first = 0; first < text.size(); first = _lines.back().end)
            AddLine(first, EndOfLine(first));
    }

    const std::vector<Line>& Lines() const { return _lines; }
    Vec2 Size() const { return _size; }
    float EmSize(size_t i) const {
        // A relative size can fall below zero, as "-80" does at 60 pixels; such characters shrink
        // to nothing instead of running backwards.
        return std::max(0.0f, _text[i].style.size.InPixels(_fontSize)) / PixelsPerUnit;
    }
    float Advance(size_t i) const { return _text[i].advance * EmSize(i); }

    bool Fits() const {
        const auto within = [](float size, float limit) {
            return limit <= 0 || size <= limit + FitTolerance;
        };
        // A split word counts as not fitting even though its pieces do, so auto-sizing goes on to
        // a smaller size.
        return !_splitsWord && within(_size.x, _format.box.x) && within(_size.y, _format.box.y);
    }

private:
    bool MayBreakBefore(size_t i) const {
        const ShapedCharacter &previous = _text[i - 1], &next = _text[i];
        // "well-known" may break after its hyphen, but " -5" may not, as a space comes before the
        // hyphen.
        const bool afterHyphen = previous.code == U'-' && i > 1 && !_text[i - 2].IsSpace();
        return (previous.IsSpace() || afterHyphen) && !next.IsSpace() && !previous.style.unbreakable;
    }

    size_t EndOfLine(size_t first) {
        const bool wraps = _format.wrap && _format.box.x > 0;
        size_t lastBreak = first;
        float width = 0;
        for (size_t i = first; i < _text.size(); ++i) {
            if (_text[i].code == U'\n')
                return i + 1;
            if (i > first && MayBreakBefore(i))
                lastBreak = i;
            width += Advance(i);
            // Spaces may hang over the edge, and characters without an advance stay with the
            // letter before them. The first character stays even if it is too wide, or the line
            // would be empty.
            const bool mayMove = i > first && !_text[i].IsSpace() && _text[i].advance > 0;
            if (wraps && mayMove && width > _format.box.x + FitTolerance) {
                _splitsWord |= lastBreak == first;
                // With room for three equal characters, "ab cd" overflows at "c" and goes back to
                // the break before it; "abcd" has no break and is split before "d".
                return lastBreak == first ? i : lastBreak;
            }
        }
        return _text.size();
    }

    void AddLine(size_t first, size_t end) {
        Line line{first, end, end};
        while (line.inkEnd > first && _text[line.inkEnd - 1].IsSpace())
            --line.inkEnd;
        // A line of nothing but spaces or a newline still takes its height from its first
        // character, though it has no width.
        for (size_t i = first; i < std::max(line.inkEnd, first + 1); ++i) {
            const Font::LineBox box = _text[i].font->GetLineBox();
            line.ascent = std::max(line.ascent, box.ascent * EmSize(i));
            line.descent = std::max(line.descent, box.descent * EmSize(i));
            line.width += i < line.inkEnd ? Advance(i) : 0;
        }
        // With a descent of 0.2, an ascent of 0.8 and a spacing of 1.5, the next baseline is 1.5
        // further down.
        line.baseline = _lines.empty() ? line.ascent
                                       : _lines.back().baseline +
                                             (_lines.back().descent + line.ascent) * _format.lineSpacing;
        _size = {std::max(_size.x, line.width), line.baseline + line.descent};
        _lines.push_back(line);
    }

    Text _text;
    const TextFormat& _format;
    float _fontSize;
    std::vector<Line> _lines;
    Vec2 _size;
    bool _splitsWord = false;
};

float ChooseFontSize(Text text, const TextFormat& format) {
    constexpr int Halvings = 10;
    if (!format.autoSize)
        return format.fontSize;
    // The smallest size is not tested: it is the answer when nothing larger fits. `min` keeps the
    // range in order if its ends are swapped.
    float fitting = std::min(format.fontSizeMin, format.fontSizeMax), tooLarge = format.fontSizeMax;
    if (Paragraphs(text, format, tooLarge).Fits())
        return tooLarge;
    // Ten halvings bring a range of 18 to 72 within about 0.05 pixels, and the result stays on the
    // fitting side.
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (fitting + tooLarge) / 2;
        (Paragraphs(text, format, middle).Fits() ? fitting : tooLarge) = middle;
    }
    return fitting;
}

/// The indices of a line's characters from left to right, less the spaces at its end.
std::vector<size_t> VisualOrder(Text text, const Line& line) {
    std::vector<size_t> order(line.inkEnd - line.first);
    std::iota(order.begin(), order.end(), line.first);
    int highest = 0;
    for (const size_t i : order)
        highest = std::max(highest, text[i].level);
    // Reverses from the deepest level outwards. Levels 1, 2, 2, a right-to-left letter and two
    // digits, go from 0 1 2 to 0 2 1 and then 1 2 0: the digits read forwards, left of the letter.
    for (int level = highest; level > 0; --level) {
        const auto isDeep = [&](size_t i) { return text[i].level >= level; };
        for (auto run = order.begin(); (run = std::find_if(run, order.end(), isDeep)) != order.end();) {
            const auto end = std::find_if_not(run, order.end(), isDeep);
            std::reverse(run, end);
            run = end;
        }
    }
    return order;
}

/// The share of the spare room that goes to the left of the text, and above it.
Vec2 SpareShares(TextAlignment alignment) {
    constexpr int Columns = 3;
    // Relies on the enum running row by row: `Right` is 5, which gives column 2 and row 1, so
    // shares of 1 and 0.5.
    const int index = static_cast<int>(alignment);
    return Vec2(index % Columns, index / Columns) / 2.0f;
}

} // namespace

TextLayout LayOut(std::vector<ShapedCharacter> text, const TextFormat& format) {
    const float fontSize = ChooseFontSize(text, format);
    const Paragraphs paragraphs(text, format, fontSize);
    const Vec2 size = paragraphs.Size(), shares = SpareShares(format.alignment);
    const auto leftOf = [&](float width) { return (format.box.x - width) * shares.x - format.box.x / 2; };
    const float top = format.box.y / 2 - (format.box.y - size.y) * shares.y;

    TextLayout layout{.characters = std::vector<TextCharacter>(text.size()),
                      .bounds = {{leftOf(size.x), top - size.y}, {leftOf(size.x) + size.x, top}},
                      .fontSize = fontSize,
                      .fits = paragraphs.Fits()};
    for (const Line& line : paragraphs.Lines()) {
        float pen = leftOf(line.width);
        const auto place = [&](size_t i, float advance) {
            TextCharacter& character = layout.characters[i];
            const Font::LineBox box = text[i].font->GetLineBox();
            character.line = layout.lineCount;
            character.emSize = paragraphs.EmSize(i);
            // The lift moves the character and its cell but not the line, whose height was settled
            // without it.
            character.baseline = top - line.baseline + text[i].style.lift.InPixels(fontSize) / PixelsPerUnit;
            character.cell = {{pen, character.baseline - box.descent * character.emSize},
                              {pen + advance, character.baseline + box.ascent * character.emSize}};
            pen += advance;
        };
        for (const size_t i : VisualOrder(text, line))
            place(i, paragraphs.Advance(i));
        // The spaces at the end get cells of no width where the pen stopped, so each character has
        // a line and a place.
        for (size_t i = line.inkEnd; i < line.end; ++i)
            place(i, 0);
        ++layout.lineCount;
    }
    // Comes last because placing still reads the text. Assigning through the base leaves the cell
    // and the other placement fields as they are.
    for (size_t i = 0; i < text.size(); ++i)
        static_cast<ShapedCharacter&>(layout.characters[i]) = std::move(text[i]);
    return layout;
}

} // namespace wisp
