#pragma once

#include "debug_panel/AbstractDebugModule.h"

namespace wisp {

/// An example of a page whose widgets are authored rather than created.
class CustomExampleModule : public AbstractDebugModule {
public:
    void Describe(Fields& fields) override;
    std::string ModuleName() const override { return "Custome Module Example"; }
    float GetLength() const override { return 1; }

    void IncValue() { SetValue(_value + 1); }
    void DecValue() { SetValue(_value - 1); }

private:
    void InitInner() override;
    void SetValue(int value);

    Handle<DebugLabel> _label;
    Handle<DebugBaseButton> _incButton, _decButton;
    int _value = 0;
};

} // namespace wisp
