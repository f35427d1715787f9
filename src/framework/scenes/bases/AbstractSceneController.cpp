/*
 * Declares what a scene controller is injected with, and makes a back button require the
 * controller that takes its press.
 */
#include "framework/scenes/bases/AbstractSceneController.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(BackButton);

void AbstractSceneController::Describe(Fields& fields) {
    fields.Injected(_debugPanel).Injected(_levelChanger).Injected(_popupManager).Injected(_voiceManager);
}

void BackButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("sceneController", _sceneController);
}

} // namespace wisp
