#pragma once

#include "framework/scenes/bases/AbstractSceneController.h"
#include "framework/scenes/bases/AbstractSceneUiController.h"
#include "framework/scenes/bases/BaseSceneInstaller.h"

namespace wisp {

// The least that a scene built on the bases needs: a starting point to copy.

class TemplateSceneController : public AbstractSceneController {
public:
    void BackButtonAction() override;
};

class TemplateSceneUiController : public AbstractSceneUiController {
    ICrosspromoIconButton* CrosspromoIconButton() const override { return nullptr; }
    bool CrosspromoIconNeedToShow() const override { return true; }
};

class TemplateSceneInstaller : public BaseSceneInstaller {
    void BindSceneControllers(Container& container, AbstractSceneController& sceneController,
                              AbstractSceneUiController* sceneUiController) override;
};

} // namespace wisp
