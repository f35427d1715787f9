/*
 * A gate that asks nothing and never counts as shown, running each transition at once whatever the
 * show mode.
 */
#pragma once

#include "framework/neighbours/IParentalControl.h"

namespace wisp {

/// Lets everything pass.
class WithoutParentalControl : public IParentalControl {
public:
    bool IsShowed() const override { return false; }
    std::string Question() const override { return {}; }
    void ControlTransition(Callback<> transition, ParentalControlShowMode) override { transition(); }
};

} // namespace wisp
