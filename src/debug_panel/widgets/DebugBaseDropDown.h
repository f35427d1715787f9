#pragma once

#include "debug_panel/widgets/DebugButtons.h"

#include <functional>
#include <vector>

namespace wisp {

struct DebugOption {
    std::string caption;
    /// May be empty.
    std::function<void()> action;
};
using DebugOptions = std::vector<DebugOption>;

/// Shows the chosen option, and on a tap offers them all in the layout's DebugOptionList.
class DebugBaseDropDown : public AbstractDebugButton {
public:
    void Describe(Fields& fields) override;

    /// Runs no action. An index outside the options stands for the nearest one.
    void Init(DebugOptions values, int defaultValue);
    const DebugOptions& Values() const { return _values; }
    int Value() const { return _value; }
    /// While the drop-down is active, a change runs the new option's action.
    void SetValue(int index);
    void Click() override;

private:
    void Select(int index);

    DebugPanel* _debugPanel = nullptr;
    DebugOptions _values;
    int _value = 0;
};

} // namespace wisp
