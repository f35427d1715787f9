#pragma once

#include "engine/graphics/Sprite.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace wisp {

/// A length that may depend on the font size, which auto-sizing has yet to choose.
struct TextLength {
    float ems = 0;
    float pixels = 0;

    float InPixels(float fontSize) const { return ems * fontSize + pixels; }
    bool operator==(const TextLength&) const = default;
};

/// What the tags say about one character.
struct TextStyle {
    /// In place of the label's colour; the label's alpha still applies.
    std::optional<Color> color;
    float alpha = 1;
    bool bold = false;
    bool italic = false;
    bool unbreakable = false;
    TextLength size{.ems = 1};
    TextLength lift;
};

struct StyledCharacter {
    char32_t code = 0;
    TextStyle style;
    /// Set where the character is an inline picture.
    Sprite sprite;
};

/// Gives an empty sprite for an unknown name.
using SpriteFinder = std::function<Sprite(std::string_view name)>;

/// Takes the tags out of a text, as docs/content.md lists them. What is not a well-formed tag stays as text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& base,
                                           const SpriteFinder& findSprite);

/// For a text in which "<" means nothing special.
std::vector<StyledCharacter> PlainText(std::string_view text, const TextStyle& style);

} // namespace wisp
