/*
 * Draws a text in three stages: Parse makes styled characters, Layout shapes and places them, and
 * the mesh turns the layout into glyph sprites at the size shown on screen. The layout is cached
 * until Invalidate drops it. Prepare goes through the same stages in small steps ahead of Draw,
 * which does whatever is still left.
 */
#include "engine/text/Label.h"

#include "engine/core/Core.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/pictures/PictureLibrary.h"
#include "engine/text/Utf8.h"

namespace wisp {

WISP_COMPONENT(Label);

void Label::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Injected(_fonts).Injected(_pictures).Injected(_screen);
    fields.Authored("text", _text).Authored("richText", _richText).Authored("rightToLeft", _rightToLeft);
    fields.Authored("font", _font).Authored("bold", _bold).Authored("italic", _italic);
    fields.Authored("box", _format.box)
        .Authored("alignment", _format.alignment)
        .Authored("wrap", _format.wrap);
    fields.Authored("fontSize", _format.fontSize).Authored("lineSpacing", _format.lineSpacing);
    fields.Authored("autoSize", _format.autoSize);
    fields.Authored("fontSizeMin", _format.fontSizeMin).Authored("fontSizeMax", _format.fontSizeMax);
    fields.Authored("outline", _look.outlineWidth).Authored("outlineColor", _look.outlineColor);
    fields.Authored("gradient", _look.gradient).Authored("visibleCharacters", _look.visibleCharacters);
}

// Neither the layout nor the mesh is dropped: the width does not enter the layout, and is passed
// to the mesh at each Refresh.
void Label::SetOutline(float width, Color color) {
    _look.outlineWidth = width;
    _look.outlineColor = color;
}

// The mesh is built from the layout, so the two are dropped together, before OnTextChanged can ask
// for a new layout.
void Label::Invalidate() {
    _layout.reset();
    _mesh = {};
    OnTextChanged();
}

std::vector<StyledCharacter> Label::Parse() const {
    const TextStyle style{.bold = _bold, .italic = _italic};
    if (!_richText)
        return PlainText(_text, style);
    return ParseRichText(_text, style, [this](std::string_view name) { return _pictures->FindSprite(name); });
}

const TextLayout& Label::Layout() const {
    if (!_layout)
        _layout = LayOut(Shape(Parse(), *_fonts, _font, _rightToLeft), _format);
    return *_layout;
}

std::string Label::ShownText() const {
    std::u32string codes;
    // Going through Parse leaves out the tags of a rich text; inline sprites have no letter to
    // give and are skipped.
    for (const StyledCharacter& character : Parse())
        if (!character.sprite)
            codes += character.code;
    return EncodeUtf8(codes);
}

TextCharacter::Corners Label::CharacterVertices(size_t index) const {
    return _mesh.Vertices(Layout(), index);
}

void Label::SetCharacterVertices(size_t index, const TextCharacter::Corners& vertices) {
    _mesh.Move(Layout(), index, vertices);
}

float Label::ScreenPixelsPerUnit(const DrawList& list) const {
    const Affine& toWorld = GetTransform().ToWorld();
    // The longer axis decides, so that a label stretched one way is still drawn sharply. At scale
    // 2, with a screen 1080 pixels high and a view of 10 units, this gives 216.
    const float scale = std::max(glm::length(toWorld.x), glm::length(toWorld.y));
    return scale * _screen->Size().y / list.View().Height();
}

void Label::Draw(DrawList& list) {
    if (_text.empty() || Alpha() <= 0)
        return;
    _mesh.Refresh(Layout(), _fonts->Glyphs(), ScreenPixelsPerUnit(list), _look.outlineWidth);
    _mesh.Draw(list, Layout(), GetTransform().ToWorld(), GetColor(), _look);
}

// Does one step per call and returns true after a layout or a fetch, so a caller can spread the
// work over frames. The scale and outline width must match those in Draw, or it would need other
// glyphs.
bool Label::Prepare(const DrawList& list) {
    // A glyph of a large text takes up to some 0.2 ms to draw, so they are fetched a few at a time.
    constexpr int GlyphsAtATime = 2;
    if (_text.empty())
        return false;
    if (!_layout) {
        Layout();
        return true;
    }
    const float screenPixelsPerUnit = ScreenPixelsPerUnit(list);
    if (_mesh.Fetch(*_layout, _fonts->Glyphs(), screenPixelsPerUnit, _look.outlineWidth, GlyphsAtATime) > 0)
        return true;
    return _mesh.Refresh(*_layout, _fonts->Glyphs(), screenPixelsPerUnit, _look.outlineWidth);
}

} // namespace wisp
