#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

#include <span>

namespace wisp {

class PictureLibrary;
class Screen;

/// Draws a text with tags in a box about its object; docs/content.md lists the fields and tags. It is laid
/// out only when it is drawn or measured, and measuring always gives the present text's figures.
class Label : public Renderer {
public:
    /// After any change that moves characters: of the text, its format, font, style or direction.
    Event<> OnTextChanged;

    void Describe(Fields& fields) override;

    /// With its tags.
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { Change(_text, std::move(text)); }
    /// When off, tags show as they are written: for text from outside the game.
    void SetRichText(bool rich) { Change(_richText, rich); }
    FontName GetFont() const { return _font; }
    void SetFont(FontName font) { Change(_font, font); }
    bool IsBold() const { return _bold; }
    void SetBold(bool bold) { Change(_bold, bold); }
    bool IsItalic() const { return _italic; }
    void SetItalic(bool italic) { Change(_italic, italic); }
    /// For text that is shaped already: each character goes to the left of the one before, as it is.
    bool IsRightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool rightToLeft) { Change(_rightToLeft, rightToLeft); }

    const TextFormat& Format() const { return _format; }
    void SetFormat(const TextFormat& format) { Change(_format, format); }
    void SetBox(Vec2 size) { Change(_format.box, size); }
    void SetAlignment(TextAlignment alignment) { Change(_format.alignment, alignment); }
    void SetFontSize(float size) { Change(_format.fontSize, size); }
    void SetFontSizeMax(float size) { Change(_format.fontSizeMax, size); }

    void SetGradient(std::optional<TextGradient> gradient) { _look.gradient = gradient; }
    /// The width is in pixels.
    void SetOutline(float width, Color color);
    /// Characters after so many keep their room but are not drawn. Tags do not count.
    int MaxVisibleCharacters() const { return _look.visibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _look.visibleCharacters = count; }

    /// Good until the next change.
    const TextLayout& Layout() const;
    std::span<const TextCharacter> Characters() const { return Layout().characters; }
    /// In units, in the object's space.
    Vec2 RenderedSize() const { return Layout().bounds.Size(); }
    /// The text without its tags.
    std::string ShownText() const;

    /// Where a character is drawn: its own `Vertices()` until they are moved, and again after a change.
    TextCharacter::Corners CharacterVertices(size_t index) const;
    void SetCharacterVertices(size_t index, const TextCharacter::Corners& vertices);

    Rect LocalBounds() const override { return Layout().bounds; }
    void Draw(DrawList& list) override;
    /// Lays the text out, then fetches its glyphs a few at a time.
    bool Prepare(const DrawList& list) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        Invalidate();
    }
    void Invalidate();
    /// At which the list's view shows the text.
    float ScreenPixelsPerUnit(const DrawList& list) const;
    std::vector<StyledCharacter> Parse() const;

    FontLibrary* _fonts = nullptr;
    PictureLibrary* _pictures = nullptr;
    Screen* _screen = nullptr;

    std::string _text;
    FontName _font = FontName::Comfortaa;
    bool _richText = true;
    bool _bold = false;
    bool _italic = false;
    bool _rightToLeft = false;
    TextFormat _format;
    TextLook _look;

    mutable std::optional<TextLayout> _layout;
    TextMesh _mesh;
};

} // namespace wisp
