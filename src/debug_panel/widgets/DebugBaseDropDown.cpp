/*
 * Keeps a list of options and the index of the chosen one. A tap opens the layout's shared option
 * list, which reports the pick through SetValue.
 */
#include "debug_panel/widgets/DebugBaseDropDown.h"

#include "debug_panel/DebugPanel.h"
#include "debug_panel/widgets/DebugLists.h"
#include "engine/core/Core.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace wisp {

WISP_COMPONENT(DebugBaseDropDown);

void DebugBaseDropDown::Describe(Fields& fields) {
    AbstractDebugButton::Describe(fields);
    fields.Injected(_debugPanel);
}

void DebugBaseDropDown::Init(DebugOptions values, int defaultValue) {
    _values = std::move(values);
    Select(defaultValue);
}

void DebugBaseDropDown::SetValue(int index) {
    const int before = _value;
    Select(index);
    // Picking the current option again does nothing. With no options the index cannot change, so
    // the empty list is never indexed.
    if (_value != before && IsActiveAndEnabled() && _values[_value].action)
        _values[_value].action();
}

void DebugBaseDropDown::Click() {
    _debugPanel->CurrentPanelView().optionList->Open(*this);
}

void DebugBaseDropDown::Select(int index) {
    if (_values.empty())
        return;
    // With three options, 5 becomes 2 and -1 becomes 0.
    _value = std::clamp(index, 0, static_cast<int>(_values.size()) - 1);
    SetLabel(_values[_value].caption);
    // Replaces the text that SetLabel has just set, so the arrow stays out of the object's name.
    _label->SetText(_values[_value].caption + "  ▾");
}

} // namespace wisp
