#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Label;
class SpriteRenderer;

enum class LabelType { Category, Post, Members };

/// One heading, role or block of names in the credits. Its text hangs down from its object.
class AuthorsLabel : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(wisp::LabelType labelType, std::string text);
    /// Fits the background's width, if there is one, to the text.
    void Refresh();

    wisp::LabelType LabelType() const { return _labelType; }
    float GetHeight() const;

private:
    Handle<Label> _label;
    Handle<SpriteRenderer> _background;
    float _bgDeltaSizeX = 1.5f;
    wisp::LabelType _labelType{};
};

} // namespace wisp
