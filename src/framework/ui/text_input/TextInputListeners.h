#pragma once

#include "engine/device/IScreenKeyboard.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class IHindiConverter;
class ILocalizationController;
class ITextInput;
class Label;

/// A text field, which takes the keyboard when it is tapped.
class AbstactTextInputListener : public AbstractButton {
public:
    Event<const std::string&> OnTextChanged;
    Event<> OnFocusEnable;
    Event<> OnFocusDisable;

    void Describe(Fields& fields) override;

    void Activate();
    void Deactivate();

    const std::string& Text() const { return _text; }
    /// Filters the text, and corrects the keyboard's to match.
    void WriteText(const std::string& text);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void ButtonAction() override { Activate(); }

    virtual std::string FilterText(const std::string& text) const { return text; }
    /// Shows it.
    virtual void SetText(const std::string& text) = 0;

private:
    ITextInput* _textInput = nullptr;
    KeyboardType _touchScreenKeyboardType = KeyboardType::Default;
    Handle<Object> _emptyDisplayText;
    bool _activated = false;
    std::string _text;
};

/// A field that shows its text on a label.
class RichTextInput : public AbstactTextInputListener {
public:
    void Describe(Fields& fields) override;

protected:
    void SetText(const std::string& text) override;

private:
    ILocalizationController* _localizationController = nullptr;
    IHindiConverter* _hindiConverter = nullptr;
    Handle<Label> _inputField;
};

/// A field for an age of at most two digits.
class RichTextAgeInput : public RichTextInput {
    std::string FilterText(const std::string& text) const override;
};

} // namespace wisp
