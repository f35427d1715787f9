/*
 * Publishes a scene's cameras and controllers in its container. InstallBindings binds the cameras
 * itself and leaves the controllers to a virtual method, which a derived installer can extend.
 */
#include "framework/scenes/bases/BaseSceneInstaller.h"

#include "engine/core/Core.h"
#include "framework/scenes/bases/AbstractSceneController.h"
#include "framework/scenes/bases/AbstractSceneUiController.h"
#include "framework/scenes/bases/SceneCameras.h"

namespace wisp {

WISP_COMPONENT(BaseSceneInstaller);

void BaseSceneInstaller::Describe(Fields& fields) {
    fields.Required("sceneCameras", _sceneCameras)
        .Required("sceneController", _sceneController)
        .Authored("sceneUiController", _sceneUiController);
}

void BaseSceneInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_sceneCameras);
    // The UI controller is the one field that is not required, so it travels as a pointer and the
    // scene controller as a reference.
    BindSceneControllers(container, *_sceneController, _sceneUiController);
}

void BaseSceneInstaller::BindSceneControllers(Container& container, AbstractSceneController& sceneController,
                                              AbstractSceneUiController* sceneUiController) {
    container.BindInstance(sceneController);
    if (sceneUiController)
        container.BindInstance(*sceneUiController);
}

} // namespace wisp
