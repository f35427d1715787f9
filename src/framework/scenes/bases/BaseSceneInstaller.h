#pragma once

#include "engine/core/Container.h"

namespace wisp {

class AbstractSceneController;
class AbstractSceneUiController;
class SceneCameras;

/// Binds a scene's cameras and controllers.
class BaseSceneInstaller : public SceneInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

protected:
    /// Binds them under their base classes. An override adds their own with BindAsOwnClass.
    virtual void BindSceneControllers(Container& container, AbstractSceneController& sceneController,
                                      AbstractSceneUiController* sceneUiController);

    template <class T>
    static void BindAsOwnClass(Container& container, Component* controller) {
        if (T* own = dynamic_cast<T*>(controller))
            container.BindInstance(*own);
    }

private:
    Handle<SceneCameras> _sceneCameras;
    Handle<AbstractSceneController> _sceneController;
    Handle<AbstractSceneUiController> _sceneUiController;
};

} // namespace wisp
