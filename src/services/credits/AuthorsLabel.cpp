/*
 * Turns a credits text into what its label shows, line by line, and measures the result for the
 * layout. The raw text is kept, so each activation can translate the keys again.
 */
#include "services/credits/AuthorsLabel.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "framework/neighbours/ILocalizationController.h"

#include <sstream>

namespace wisp {

WISP_COMPONENT(AuthorsLabel);

void AuthorsLabel::Describe(Fields& fields) {
    fields.Required("label", _label)
        .Authored("background", _background)
        .Authored("bgDeltaSizeX", _bgDeltaSizeX)
        .Injected(_localizationController);
}

void AuthorsLabel::Init(wisp::LabelType labelType, std::string text) {
    _labelType = labelType;
    _text = std::move(text);
    ShowText();
}

void AuthorsLabel::ShowText() {
    std::istringstream lines(_text);
    std::string shown;
    for (std::string line; std::getline(lines, line);) {
        shown += line.starts_with("Credits.") ? _localizationController->GetText(line) : line;
        // The end of the stream is reached while reading only by a last line without a newline, so
        // line breaks come out just as they were in the text.
        if (!lines.eof())
            shown += '\n';
    }
    _label->SetText(std::move(shown));
}

void AuthorsLabel::Refresh() {
    if (!_background)
        return;
    const float width = _label->RenderedSize().x + _bgDeltaSizeX;
    // The size is set before scaling, so the scale is divided out: a text 4.5 wide plus 1.5 at
    // scale 2 gives 3.
    _background->SetSize(Vec2{width / _background->GetTransform().LocalScale().x, _background->Size().y});
}

float AuthorsLabel::GetHeight() const {
    return _label->RenderedSize().y;
}

} // namespace wisp
