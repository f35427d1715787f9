/*
 * Runs a change of scene from request to arrival. StartLoadLevel accepts one request at a time and
 * has LoadLevel run once the load screen has called back, or at once without one. The world's
 * OnSceneLoaded then leads to OnLevelLoaded, which frees the changer and has the screen lowered.
 */
#include "framework/scenes/LevelChanger.h"

#include "engine/core/Core.h"
#include "framework/scenes/LoadscreenManager.h"

namespace wisp {

void LevelChanger::Describe(Fields& fields) {
    fields.InjectedIfBound(_loadscreen);
}

void LevelChanger::OnInjected() {
    GetWorld().OnSceneLoaded.Subscribe(this, &LevelChanger::OnLevelLoaded);
}

void LevelChanger::StartLoadLevel(LevelId level, bool withLoadScreen) {
    if (std::exchange(_isLoadingStarted, true))
        return;
    if (withLoadScreen)
        OnLoadScreenShow();
    if (withLoadScreen && _loadscreen)
        _loadscreen->Show(level, {this, [this, level] { LoadLevel(level); }});
    else
        LoadLevel(level);
    // With no screen to lower, the change itself ends what it began: the back key waits for that.
    _isHideOwed = withLoadScreen && !_loadscreen;
}

void LevelChanger::LoadLevel(LevelId level) {
    // Read while the old scene still stands; after a reload it equals the current level.
    _previousScene = CurrentLevel();
    OnStartLoad(level);
    GetWorld().LoadScene(std::string(NameOf(level)));
}

LevelId LevelChanger::CurrentLevel() const {
    return ParseEnum<LevelId>(GetWorld().SceneName()).value_or(LevelId::Logo);
}

void LevelChanger::OnLevelLoaded() {
    // Cleared before OnEndLoad, so that a listener there can already start the next change.
    _isLoadingStarted = false;
    if (_loadscreen && _loadscreen->IsLoadScreenShowed())
        _loadscreen->Hide({this, [this] { OnLoadScreenHide(); }});
    OnEndLoad(CurrentLevel());
    if (std::exchange(_isHideOwed, false))
        OnLoadScreenHide();
}

} // namespace wisp
