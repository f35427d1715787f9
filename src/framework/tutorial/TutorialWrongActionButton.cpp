/*
 * Turns a press into a wrong action on the injected controller, so that a mistaken tap counts
 * towards bringing the hint.
 */
#include "framework/tutorial/TutorialWrongActionButton.h"

#include "engine/core/Core.h"
#include "framework/tutorial/TutorialController.h"

namespace wisp {

WISP_COMPONENT(TutorialWrongActionButton);

void TutorialWrongActionButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_tutorialController);
}

void TutorialWrongActionButton::ButtonAction() {
    _tutorialController->WrongAction();
}

} // namespace wisp
