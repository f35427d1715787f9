/*
 * Keeps a scene's music going: PlayMusic starts one random track and passes itself as that track's
 * end callback, so each finished track starts the next.
 */
#include "audio/BGMusicController.h"

#include "audio/SoundManager.h"
#include "engine/core/Core.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/scenes/LoadscreenManager.h"
#include "framework/util/ListExtensions.h"

namespace wisp {

WISP_COMPONENT(BGMusicController);

void BGMusicController::Describe(Fields& fields) {
    fields.Authored("bgMusic", _bgMusic)
        .Injected(_soundManager)
        .Injected(_levelChanger)
        .InjectedIfBound(_loadscreenManager);
}

void BGMusicController::OnActivate() {
    Listen(_levelChanger->OnLoadScreenHide, &BGMusicController::PlayMusic);
}

void BGMusicController::OnFirstFrame() {
    if (!_loadscreenManager || !_loadscreenManager->IsLoadScreenShowed())
        PlayMusic();
}

void BGMusicController::PlayMusic() {
    // The load screen's hiding and the first frame can both lead here; the check keeps a second
    // track from being laid over the first.
    if (_soundManager->IsPlayedGroup(SoundGroup::Music))
        return;
    _prevMusic = ListExtensions::GetRandomItemExcept(_bgMusic, _prevMusic, Rng());
    // A looping sound never runs its callback, so a loop here would end the chain at its first
    // track.
    _soundManager->PlaySound(_prevMusic, SoundGroup::Music, SoundManager::MusicTag, /*isLoop=*/false,
                             /*dontDestroyOnLoad=*/false, {this, &BGMusicController::PlayMusic});
}

} // namespace wisp
