/*
 * Gives scene controllers their common services and a back button that forwards its press to them.
 */
#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class IDebugPanel;
class IVoiceManager;
class LevelChanger;
class PopupManager;

class AbstractSceneController : public Component {
public:
    void Describe(Fields& fields) override;

    // Does nothing unless overridden, so the button then has no effect.
    virtual void BackButtonAction() {}

protected:
    // Filled in through Describe, so an override of Describe has to call this class's version to
    // keep them.
    IDebugPanel* _debugPanel = nullptr;
    LevelChanger* _levelChanger = nullptr;
    PopupManager* _popupManager = nullptr;
    IVoiceManager* _voiceManager = nullptr;
};

/// Leaves it to the scene's controller what going back means.
class BackButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override { _sceneController->BackButtonAction(); }

    Handle<AbstractSceneController> _sceneController;
};

} // namespace wisp
