/*
 * Logs a press of the back button, and binds the scene's two controllers under their own classes
 * as well as their base classes.
 */
#include "framework/scenes/bases/TemplateScene.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(TemplateSceneController);
WISP_COMPONENT(TemplateSceneUiController);
WISP_COMPONENT(TemplateSceneInstaller);

void TemplateSceneController::BackButtonAction() {
    LogInfo("Back button click");
}

void TemplateSceneInstaller::BindSceneControllers(Container& container,
                                                  AbstractSceneController& sceneController,
                                                  AbstractSceneUiController* sceneUiController) {
    // Without this call nothing would be bound under the base classes.
    BaseSceneInstaller::BindSceneControllers(container, sceneController, sceneUiController);
    BindAsOwnClass<TemplateSceneController>(container, &sceneController);
    // The UI controller may be null here. The cast inside then gives null too, and nothing is
    // bound.
    BindAsOwnClass<TemplateSceneUiController>(container, sceneUiController);
}

} // namespace wisp
