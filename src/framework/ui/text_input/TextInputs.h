/*
 * Two sources of typed text share one base, which holds the current field and the text. Each
 * source polls in its own Tick and hands the result to Typed, which raises OnInput only for a
 * change.
 */
#pragma once

#include "framework/ui/text_input/ITextInput.h"

namespace wisp {

class Input;

class AbstractTextInput : public Service, public ITextInput {
public:
    void StartInput(AbstactTextInputListener* field, const std::string& startText,
                    KeyboardType keyboardType) override;
    void StopInput() override;
    // Raises no event, so a field can correct the text from inside its OnInput handler without
    // calling itself again.
    void SetText(const std::string& text) override { _text = text; }

    void InputEvent(const std::string& text) { OnInput(text); }

protected:
    /// Takes the text as it now stands, and reports it if it is new.
    void Typed(std::string text);

    // The last text started with, typed or corrected, against which Typed compares.
    std::string _text;
    // Null while no field has the keyboard.
    Handle<AbstactTextInputListener> _currentTextInputListener;
};

/// Through the on-screen keyboard.
class MobileTextInput : public AbstractTextInput {
public:
    void Describe(Fields& fields) override;

    void StartInput(AbstactTextInputListener* field, const std::string& startText,
                    KeyboardType keyboardType) override;
    void StopInput() override;
    void SetText(const std::string& text) override;
    void Tick() override;

    bool KeyboardState() const { return _keyboard->IsActive(); }

private:
    IScreenKeyboard* _keyboard = nullptr;
};

/// Straight from the keys.
class EditorTextInput : public AbstractTextInput {
public:
    void Describe(Fields& fields) override;
    void Tick() override;

private:
    Input* _input = nullptr;
};

} // namespace wisp
