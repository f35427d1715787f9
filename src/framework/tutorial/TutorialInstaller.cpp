/*
 * Binds the scene's tutorial controller in its container, built from a template whose name can be
 * authored in place of the default.
 */
#include "framework/tutorial/TutorialInstaller.h"

#include "engine/core/Core.h"
#include "framework/tutorial/TutorialController.h"

namespace wisp {

WISP_COMPONENT(TutorialInstaller);

void TutorialInstaller::Describe(Fields& fields) {
    fields.Authored("tutorialController", _tutorialController);
}

void TutorialInstaller::InstallBindings(Container& container) {
    container.Bind<TutorialController>().FromTemplate(_tutorialController);
}

} // namespace wisp
