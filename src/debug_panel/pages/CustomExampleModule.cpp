/*
 * Keeps a counter that two buttons change by one. The label and both buttons come from named
 * fields, so InitInner only wires them up and adds them to the list.
 */
#include "debug_panel/pages/CustomExampleModule.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(CustomExampleModule);

void CustomExampleModule::Describe(Fields& fields) {
    AbstractDebugModule::Describe(fields);
    fields.Required("label", _label).Required("incButton", _incButton).Required("decButton", _decButton);
}

void CustomExampleModule::InitInner() {
    _incButton->Init("+1", {this, &CustomExampleModule::IncValue});
    _decButton->Init("-1", {this, &CustomExampleModule::DecValue});
    AddItem(*_label);
    AddItem(*_incButton);
    AddItem(*_decButton);
    // Fills the label before the first tap.
    SetValue(_value);
}

void CustomExampleModule::SetValue(int value) {
    _value = value;
    _label->SetText(std::to_string(value));
}

} // namespace wisp
