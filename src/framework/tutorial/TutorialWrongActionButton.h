#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class TutorialController;

/// Lies over a place where a tap is a mistake.
class TutorialWrongActionButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override;

    TutorialController* _tutorialController = nullptr;
};

} // namespace wisp
