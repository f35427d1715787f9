#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class RadioGroup;

class RadioButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    void RegisterGroup(RadioGroup& radioGroup);
    virtual void Activate() { ShowChosen(true); }
    virtual void Deactivate() { ShowChosen(false); }

private:
    void ButtonAction() override;
    void ShowChosen(bool chosen);

    Handle<Object> _deactivated;
    Handle<Object> _activated;
    Handle<RadioGroup> _radioGroup;
};

/// Buttons of which at most one is chosen, known by its index.
class RadioGroup : public Component {
public:
    /// After every tap, on the chosen button too.
    Event<> OnValueChanged;

    void Describe(Fields& fields) override;

    int Value() const { return _value; }
    /// An index without a button leaves none chosen, and the value as it was.
    void PickValue(int value);
    /// As a tap does. Null clears the choice.
    void PickRadioButton(const RadioButton* radioButton);
    template <class T = RadioButton>
    T* GetCurrentButton() const {
        return dynamic_cast<T*>(_activeRadioButton.Get());
    }

private:
    void OnCreate() override;

    int _value = 0;
    std::vector<Handle<RadioButton>> _radioButtons;
    Handle<RadioButton> _activeRadioButton;
};

} // namespace wisp
