/*
 * Builds an age from keypad taps and drives the keys that act on it. Digit buttons call PickNumber
 * and the reset button clears the text; both end in SetValue, which updates the label and raises
 * the event that the action buttons follow.
 */
#include "services/logo/AgeInputView.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "framework/util/StringExtensions.h"

namespace wisp {

namespace {

constexpr size_t MostDigits = 2;

} // namespace

WISP_COMPONENT(AgeInputView);
WISP_COMPONENT(AgeInputButton);
WISP_COMPONENT(AgeResetButton);

void AgeInputView::Describe(Fields& fields) {
    fields.Required("label", _label);
}

void AgeInputView::PickNumber(int number) {
    // A lone zero is replaced, not extended: 0 then 7 gives "7", and 1 then 2 gives "12", after
    // which further digits are ignored.
    if (_value.size() < MostDigits)
        SetValue((_value == "0" ? "" : _value) + std::to_string(number));
}

void AgeInputView::SetValue(std::string value) {
    _value = std::move(value);
    _label->SetText(_value);
    // Raised last, as listeners read the new text through IsEmpty.
    OnValueChanged();
}

int AgeInputView::Value() const {
    return ParseNumber<int>(_value).value_or(0);
}

void AgeInputButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("inputView", _inputView).Required("number", _number);
}

void AbstractAgeActionButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("active", _active).Required("inactive", _inactive);
}

// Look and collider change together, so a key that appears inactive cannot be pressed.
void AbstractAgeActionButton::SetState(bool state) {
    _active->SetActive(state);
    _inactive->SetActive(!state);
    SetColliderState(state);
}

void AgeResetButton::Describe(Fields& fields) {
    AbstractAgeActionButton::Describe(fields);
    fields.Required("inputView", _inputView);
}

void AgeResetButton::OnActivate() {
    AbstractAgeActionButton::OnActivate();
    // After a reset the text is empty, which turns this key off again; a typed "0" still counts as
    // an entry.
    Listen(_inputView->OnValueChanged, [this] { SetState(!_inputView->IsEmpty()); });
}

} // namespace wisp
