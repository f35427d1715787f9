/*
 * A tap lends the shared keyboard to a field, and what is typed comes back through WriteText,
 * which filters it, corrects the keyboard, keeps the result, shows it and announces it. The field
 * subscribes to typing only while it is activated. Focus ends when another field takes the
 * keyboard or when the input says that this one has lost it.
 */
#include "framework/ui/text_input/TextInputListeners.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "framework/neighbours/IHindiConverter.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/ui/text_input/ITextInput.h"

namespace wisp {
namespace {

constexpr size_t AgeDigits = 2;

} // namespace

WISP_COMPONENT(RichTextInput);
WISP_COMPONENT(RichTextAgeInput);

void AbstactTextInputListener::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("touchScreenKeyboardType", _touchScreenKeyboardType)
        .Authored("emptyDisplayText", _emptyDisplayText)
        .Injected(_textInput);
}

void AbstactTextInputListener::OnActivate() {
    AbstractButton::OnActivate();
    // The keyboard going to another field ends this one's focus as well.
    Listen(_textInput->OnActivate, [this](const AbstactTextInputListener* field) {
        if (field != this)
            Deactivate();
    });
    Listen(_textInput->OnDeactivate, [this](const AbstactTextInputListener* field) {
        if (field == this)
            Deactivate();
    });
}

void AbstactTextInputListener::OnDeactivate() {
    AbstractButton::OnDeactivate();
    // The keyboard does not outstay its field.
    if (_activated)
        _textInput->StopInput();
    // Still needed after StopInput: on an unsupported keyboard the field was never registered, so
    // no event comes back to end its focus. If one did come, the flag makes this second call do
    // nothing.
    Deactivate();
}

void AbstactTextInputListener::Activate() {
    // The flag is set first, so a second tap neither subscribes again nor restarts the input.
    if (std::exchange(_activated, true))
        return;
    _textInput->OnInput.Subscribe(this, &AbstactTextInputListener::WriteText);
    OnFocusEnable();
    _textInput->StartInput(this, _text, _touchScreenKeyboardType);
}

void AbstactTextInputListener::Deactivate() {
    if (!std::exchange(_activated, false))
        return;
    _textInput->OnInput.Unsubscribe(this);
    OnFocusDisable();
}

void AbstactTextInputListener::WriteText(const std::string& text) {
    const std::string filtered = FilterText(text);
    // Written back even if the kept text is unchanged. An age field holding "12" that receives
    // "123" filters it to "12", and the keyboard must drop the 3 too.
    _textInput->SetText(filtered);
    if (filtered == _text)
        return;
    // Kept before the display and the event, so that listeners calling Text() get the new text.
    _text = filtered;
    if (_emptyDisplayText)
        _emptyDisplayText->SetActive(filtered.empty());
    SetText(filtered);
    OnTextChanged(filtered);
}

void RichTextInput::Describe(Fields& fields) {
    AbstactTextInputListener::Describe(fields);
    fields.Required("inputField", _inputField)
        .Injected(_localizationController)
        .InjectedIfBound(_hindiConverter);
}

void RichTextInput::SetText(const std::string& text) {
    // Only the label gets the converted text; Text() and the keyboard keep what was typed. The
    // converter is null where none is bound.
    const bool converts = _hindiConverter && _localizationController->IsHindi();
    _inputField->SetText(converts ? _hindiConverter->Convert(text) : text);
}

std::string RichTextAgeInput::FilterText(const std::string& text) const {
    std::string digits = text;
    // Digits are picked out before the length is cut, so "1a23" gives "12". "05" gives "5", but a
    // lone "0" stays, since another digit may follow.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    const bool leadingZero = digits.size() >= AgeDigits && digits.front() == '0';
    return digits.substr(leadingZero ? 1 : 0, AgeDigits);
}

} // namespace wisp
