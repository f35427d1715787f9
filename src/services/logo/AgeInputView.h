#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class Label;

/// An age of at most two digits, as it is tapped in on a keypad.
class AgeInputView : public Component {
public:
    Event<> OnValueChanged;

    void Describe(Fields& fields) override;

    void PickNumber(int number);
    void SetValue(std::string value);
    void Reset() { SetValue({}); }
    bool IsEmpty() const { return _value.empty(); }
    /// 0 when it is no number.
    int Value() const;

private:
    Handle<Label> _label;
    std::string _value;
};

class AgeInputButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override { _inputView->PickNumber(_number); }

    Handle<AgeInputView> _inputView;
    int _number = 0;
};

/// A key that works, and looks it, only while there is an age to act on.
class AbstractAgeActionButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;
    void SetState(bool state);

private:
    Handle<Object> _active;
    Handle<Object> _inactive;
};

class AgeResetButton : public AbstractAgeActionButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void ButtonAction() override { _inputView->Reset(); }

    Handle<AgeInputView> _inputView;
};

} // namespace wisp
