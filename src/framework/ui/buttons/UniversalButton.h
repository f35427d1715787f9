#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

/// A button that needs no class of its own: it makes the calls authored as its `action`, then tells code.
class UniversalButton : public AbstractButton {
public:
    Event<> OnAction;

    void Describe(Fields& fields) override;

private:
    void ButtonAction() override;

    std::vector<AuthoredCall> _action;
};

} // namespace wisp
