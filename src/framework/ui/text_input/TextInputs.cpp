/*
 * Typing is polled: each Tick compares the present text with the last one kept and raises OnInput
 * if they differ. The base keeps the current field and raises the events for gaining and losing
 * the keyboard, while the subclasses fetch the text and decide when input ends. Without a current
 * field, Tick does nothing.
 */
#include "framework/ui/text_input/TextInputs.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/text/LineEditing.h"
#include "framework/ui/text_input/TextInputListeners.h"

namespace wisp {

void AbstractTextInput::StartInput(AbstactTextInputListener* field, const std::string& startText,
                                   KeyboardType) {
    // The former field is told of its loss before the new one is announced.
    if (_currentTextInputListener && _currentTextInputListener != field)
        OnDeactivate(_currentTextInputListener);
    if (field) {
        _currentTextInputListener = field;
        OnActivate(field);
    }
    // The starting text counts as already known, so the first poll does not report it as typing.
    _text = startText;
}

void AbstractTextInput::StopInput() {
    // Cleared before the event, so a handler that calls StopInput again finds no field and raises
    // nothing.
    if (AbstactTextInputListener* field = std::exchange(_currentTextInputListener, nullptr))
        OnDeactivate(field);
}

void AbstractTextInput::Typed(std::string text) {
    if (text == _text)
        return;
    // Must come before the event: a handler may answer with SetText, and its corrected text would
    // otherwise be overwritten by the raw one.
    _text = text;
    InputEvent(text);
}

void MobileTextInput::Describe(Fields& fields) {
    fields.Injected(_keyboard);
}

void MobileTextInput::StartInput(AbstactTextInputListener* field, const std::string& startText,
                                 KeyboardType keyboardType) {
    // Without a screen keyboard no field becomes current and no event is raised.
    if (!_keyboard->IsSupported())
        return;
    AbstractTextInput::StartInput(field, startText, keyboardType);
    _keyboard->Open(startText, keyboardType);
}

void MobileTextInput::StopInput() {
    _keyboard->Close();
    AbstractTextInput::StopInput();
}

void MobileTextInput::SetText(const std::string& text) {
    AbstractTextInput::SetText(text);
    // The base has kept the correction already; only an open keyboard is given it too.
    if (KeyboardState())
        _keyboard->SetText(text);
}

void MobileTextInput::Tick() {
    if (!_currentTextInputListener)
        return;
    // Also from a keyboard that has just closed, or its last keys would be lost.
    Typed(_keyboard->Text());
    if (!KeyboardState())
        StopInput();
}

void EditorTextInput::Describe(Fields& fields) {
    fields.Injected(_input);
}

void EditorTextInput::Tick() {
    if (!_currentTextInputListener)
        return;
    // Edited as a copy, since Typed needs the old text to see a change.
    std::string text = _text;
    const bool ended = TypeInto(text, _input->TypedText());
    Typed(std::move(text));
    // Stopping comes last, because a field that has lost the keyboard no longer hears the final
    // text.
    if (ended)
        StopInput();
}

} // namespace wisp
