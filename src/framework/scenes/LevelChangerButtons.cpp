/*
 * Turns button presses into StartLoadLevel requests, so a press during a running change is
 * dropped; one button goes to its authored level, the other reloads the current scene.
 */
#include "framework/scenes/LevelChangerButtons.h"

#include "engine/core/Core.h"
#include "framework/scenes/LevelChanger.h"

namespace wisp {

WISP_COMPONENT(LevelChangerButton);
WISP_COMPONENT(LevelChangerReloadSceneButton);

void LevelChangerButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("levelId", _levelId).Authored("withLoadScreen", _withLoadScreen).Injected(_levelChanger);
}

void LevelChangerButton::LoadLevel() {
    _levelChanger->StartLoadLevel(_levelId, _withLoadScreen);
}

void LevelChangerReloadSceneButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("withLoadScreen", _withLoadScreen).Injected(_levelChanger);
}

void LevelChangerReloadSceneButton::ButtonAction() {
    // In a scene not named after a LevelId, CurrentLevel answers Logo, so this loads the logo
    // scene.
    _levelChanger->StartLoadLevel(_levelChanger->CurrentLevel(), _withLoadScreen);
}

} // namespace wisp
