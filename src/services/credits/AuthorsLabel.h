#pragma once

#include "engine/core/Component.h"

namespace wisp {

class ILocalizationController;
class Label;
class SpriteRenderer;

enum class LabelType { Category, Post, Members };

/// One heading, role or block of names in the credits. Its text hangs down from its object.
/// A line that begins with "Credits." is a text key, shown in the current language; any other is a name.
class AuthorsLabel : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(wisp::LabelType labelType, std::string text);
    /// Fits the background's width, if there is one, to the text.
    void Refresh();

    wisp::LabelType LabelType() const { return _labelType; }
    float GetHeight() const;

private:
    void OnActivate() override { ShowText(); }
    void ShowText();

    ILocalizationController* _localizationController = nullptr;
    Handle<Label> _label;
    Handle<SpriteRenderer> _background;
    float _bgDeltaSizeX = 1.5f;
    wisp::LabelType _labelType{};
    std::string _text;
};

} // namespace wisp
