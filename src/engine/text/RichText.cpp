/*
 * Turns tagged text into a flat list of characters, each with its own copy of the style in force
 * where it stands. The parser goes through the text once: a piece in angle brackets is tried as a
 * tag, and if it is refused it goes out as plain characters. Opening tags are kept as a list of
 * style changes, so that closing one can rebuild the style from the base. Text that needs no tags
 * skips the parser and shares only the last step, decoding.
 */
#include "engine/text/RichText.h"

#include "engine/base/HexBytes.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wisp {
namespace {

// Unicode's object replacement character, which holds a picture's place in the text.
constexpr char32_t PictureCode = 0xFFFC;

// Reads a number and an optional unit: "50%" gives 0.5 em, "12" and "12px" give 12 pixels. Other
// trailing text, as in "12 px", makes the value malformed.
std::optional<TextLength> ParseLength(std::string_view text) {
    // `from_chars` takes a minus sign but not a plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` also reads "inf" and "nan", which would spoil every length worked out from
    // them.
    if (error != std::errc() || !std::isfinite(number))
        return std::nullopt;
    const std::string_view unit = text.substr(static_cast<size_t>(end - text.data()));
    if (unit.empty() || unit == "px")
        return TextLength{.pixels = number};
    if (unit == "em" || unit == "%")
        return TextLength{.ems = unit == "%" ? number / 100 : number};
    return std::nullopt;
}

using StyleChange = std::function<void(TextStyle&)>;

/// What an opening tag does; empty if it is unknown or its value is malformed.
StyleChange ChangeFor(std::string_view name, std::string_view value) {
    if (name == "b" && value.empty())
        return [](TextStyle& style) { style.bold = true; };
    if (name == "i" && value.empty())
        return [](TextStyle& style) { style.italic = true; };
    if (name == "nobr" && value.empty())
        return [](TextStyle& style) { style.unbreakable = true; };

    const std::vector<float> bytes = ParseHexBytes(value);
    if (name == "alpha" && bytes.size() == 1)
        return [alpha = bytes[0]](TextStyle& style) { style.alpha = alpha; };
    if (name == "color" && (bytes.size() == 3 || bytes.size() == 4)) {
        const Color color{bytes[0], bytes[1], bytes[2], bytes.size() == 4 ? bytes[3] : 1};
        return [color](TextStyle& style) { style.color = color; };
    }

    std::optional<TextLength> length = ParseLength(value);
    if (name == "voffset" && length)
        return [lift = *length](TextStyle& style) { style.lift = lift; };
    if (name == "size" && length) {
        // A sign makes the size relative to the usual one: "+20%" becomes 1.2 em and "-10" one em
        // less 10 pixels, while "20%" is 0.2 em.
        if (value.starts_with('+') || value.starts_with('-'))
            length->ems += 1;
        return [size = *length](TextStyle& style) { style.size = size; };
    }
    return nullptr;
}

// Must name the same tags as `ChangeFor`, or their closing tags would show as text.
bool IsStyleTag(std::string_view name) {
    constexpr std::string_view Names[] = {"b", "i", "nobr", "alpha", "color", "voffset", "size"};
    return std::ranges::find(Names, name) != std::end(Names);
}

std::string_view Unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

void AppendPlain(std::vector<StyledCharacter>& characters, std::string_view text, const TextStyle& style) {
    for (const char32_t code : DecodeUtf8(text))
        characters.push_back({code, style});
}

// Good for one text: `Parse` moves the characters out, and the open tags hold views into the text.
class Parser {
public:
    Parser(const TextStyle& base, const SpriteFinder& findSprite)
        : _base(base), _style(base), _findSprite(findSprite) {}

    std::vector<StyledCharacter> Parse(std::string_view text) && {
        while (!text.empty()) {
            // Starts at 1 to pass the bracket at the front. In "< 2 <b>" the next bracket is
            // another "<", so "< 2 " is plain and the tag after it still counts.
            const size_t end = text.find_first_of("<>", 1);
            const bool isTag = text[0] == '<' && end != text.npos && text[end] == '>';
            if (isTag && Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // Takes at least one character, even a refused "<", so the loop comes to an end.
                const std::string_view plain = text.substr(0, text.find('<', 1));
                AppendPlain(_characters, plain, _style);
                text.remove_prefix(plain.size());
            }
        }
        return std::move(_characters);
    }

private:
    struct OpenTag {
        std::string_view name;
        StyleChange change;
    };

    bool Apply(std::string_view tag) {
        if (tag.starts_with('/'))
            return Close(tag.substr(1));
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
        return name == "sprite name" ? AddSprite(value) : Open(name, value);
    }

    bool AddSprite(std::string_view name) {
        Sprite sprite = _findSprite(name);
        if (!sprite)
            return false;
        _characters.push_back({PictureCode, _style, std::move(sprite)});
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        StyleChange change = ChangeFor(name, value);
        if (!change)
            return false;
        change(_style);
        _open.push_back({name, std::move(change)});
        return true;
    }

    /// Tags need not nest: this ends the newest of its kind and leaves the others in force.
    bool Close(std::string_view name) {
        // The search runs backwards, and `next(...).base()` turns its result into a forward
        // iterator to the same tag.
        const auto newest = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
        if (newest != _open.rend())
            _open.erase(std::next(newest).base());
        // A change cannot be undone, so the remaining ones are applied again in the order of
        // opening. With two sizes open, closing the newer brings back the older.
        _style = _base;
        for (const OpenTag& tag : _open)
            tag.change(_style);
        // A known closing tag is taken out of the text even when nothing of its kind was open.
        return IsStyleTag(name);
    }

    TextStyle _base;
    TextStyle _style;
    const SpriteFinder& _findSprite;
    std::vector<OpenTag> _open;
    std::vector<StyledCharacter> _characters;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& base,
                                           const SpriteFinder& findSprite) {
    return Parser(base, findSprite).Parse(text);
}

std::vector<StyledCharacter> PlainText(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> characters;
    AppendPlain(characters, text, style);
    return characters;
}

} // namespace wisp
