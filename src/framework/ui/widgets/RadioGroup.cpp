/*
 * Buttons know their group, and a tap asks it to pick them. The group finds the button's index,
 * turns the former choice off and the new one on, and then raises OnValueChanged. PickValue by
 * itself raises no event, so code can set the choice silently.
 */
#include "framework/ui/widgets/RadioGroup.h"

#include "engine/core/Core.h"

#include <algorithm>

namespace wisp {

WISP_COMPONENT(RadioButton);
WISP_COMPONENT(RadioGroup);

void RadioButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("deactivated", _deactivated).Authored("activated", _activated);
}

void RadioButton::RegisterGroup(RadioGroup& radioGroup) {
    _radioGroup = &radioGroup;
}

void RadioButton::ButtonAction() {
    if (_radioGroup)
        _radioGroup->PickRadioButton(this);
    else
        LogError("Radio button {0} group is null", Name());
}

void RadioButton::ShowChosen(bool chosen) {
    if (_deactivated)
        _deactivated->SetActive(!chosen);
    if (_activated)
        _activated->SetActive(chosen);
}

void RadioGroup::Describe(Fields& fields) {
    fields.Authored("value", _value).Authored("radioButtons", _radioButtons);
}

void RadioGroup::OnCreate() {
    // Until it is registered, a button can only log an error when tapped.
    for (const Handle<RadioButton>& button : _radioButtons)
        button->RegisterGroup(*this);
    PickValue(_value);
}

void RadioGroup::PickValue(int value) {
    // Comes before the range check, so a bad index still clears the old choice. Picking the chosen
    // button again turns it off and on.
    if (RadioButton* chosen = std::exchange(_activeRadioButton, nullptr))
        chosen->Deactivate();
    if (value < 0 || value >= std::ssize(_radioButtons))
        return;
    _value = value;
    _activeRadioButton = _radioButtons[value];
    _activeRadioButton->Activate();
}

void RadioGroup::PickRadioButton(const RadioButton* radioButton) {
    const auto found = std::ranges::find(_radioButtons, radioButton, &Handle<RadioButton>::Get);
    // A button from outside this group changes nothing and raises no event.
    if (radioButton && found == _radioButtons.end())
        return;
    // The index is the place in the list: the third button gives 2. Null becomes -1, which
    // PickValue takes as no choice.
    PickValue(radioButton ? static_cast<int>(found - _radioButtons.begin()) : -1);
    OnValueChanged();
}

} // namespace wisp
