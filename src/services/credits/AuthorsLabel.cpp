#include "services/credits/AuthorsLabel.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Label.h"

namespace wisp {

WISP_COMPONENT(AuthorsLabel);

void AuthorsLabel::Describe(Fields& fields) {
    fields.Required("label", _label)
        .Authored("background", _background)
        .Authored("bgDeltaSizeX", _bgDeltaSizeX);
}

void AuthorsLabel::Init(wisp::LabelType labelType, std::string text) {
    _labelType = labelType;
    _label->SetText(std::move(text));
}

void AuthorsLabel::Refresh() {
    if (!_background)
        return;
    const float width = _label->RenderedSize().x + _bgDeltaSizeX;
    _background->SetSize(Vec2{width / _background->GetTransform().LocalScale().x, _background->Size().y});
}

float AuthorsLabel::GetHeight() const {
    return _label->RenderedSize().y;
}

} // namespace wisp
