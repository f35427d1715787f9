#pragma once

#include "engine/core/Component.h"
#include "framework/util/EquationOfLine.h"

namespace wisp {

class Label;
class UIItem;

/// A number between two arrows. A tap is one step, and a held arrow repeats.
class AbstractIntArrowPicker : public Component {
public:
    void Describe(Fields& fields) override;

    int Value() const { return _value; }
    /// Held to the range.
    void SetValue(int value);
    void Reset() { SetValue(DefaultValue()); }
    void ResetTimer();

    virtual void ValueUpOnDown() { Press(_valueUpPressed); }
    virtual void ValueUpOnClick() { Click(1); }
    virtual void ValueUpOnRelease() { _valueUpPressed = false; }
    virtual void ValueDownOnDown() { Press(_valueDownPressed); }
    virtual void ValueDonwOnClick() { Click(-1); }
    virtual void ValueDownOnRelease() { _valueDownPressed = false; }

protected:
    virtual int DefaultValue() const = 0;
    virtual int MinValue() const = 0;
    virtual int MaxValue() const = 0;
    virtual bool IsAvailable() const = 0;
    /// From the seconds held, up to three, to the seconds between repeats.
    virtual EquationOfLine TickUpdateRate() const = 0;

    void OnCreate() override { Reset(); }
    void OnActivate() override;
    void OnDeactivate() override { _valueUpPressed = _valueDownPressed = false; }
    void FrameUpdate() override;

private:
    void Press(bool& pressed);
    void Click(int step);

    std::string _formatString = "{0}";
    Handle<Label> _valueLabel;
    Handle<UIItem> _valueDownUiItem;
    Handle<UIItem> _valueUpUiItem;
    int _value = 0;
    bool _valueUpPressed = false;
    bool _valueDownPressed = false;
    bool _hasRepeated = false;
    float _onDownTimer = 0;
    float _tickTimer = 0;
};

} // namespace wisp
