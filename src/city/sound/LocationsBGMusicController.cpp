/*
 * Stops the music that is playing and starts the street's own when the scene opens. With active
 * events it plays a random track and passes PlayMusic itself as the callback, which keeps the
 * tracks coming. Otherwise it plays the one waiting tune.
 */
#include "city/sound/LocationsBGMusicController.h"

#include "audio/SoundManager.h"
#include "city/progress/ILocationService.h"
#include "engine/core/Core.h"
#include "framework/util/ListExtensions.h"

namespace wisp {

WISP_COMPONENT(LocationsBGMusicController);

void LocationsBGMusicController::Describe(Fields& fields) {
    fields.Required("locationId", _locationId)
        .Required("bgMusic", _bgMusic)
        .Required("bgEventMusic", _bgEventMusic)
        .Injected(_locationService)
        .Injected(_soundManager);
}

void LocationsBGMusicController::OnFirstFrame() {
    const auto* data = _locationService->GetLocationData(_locationId);
    // A street without data is treated like one without active events.
    if (data && !data->currentState.activeEvents.empty())
        return PlayMusic();
    _soundManager->StopSoundGroup(SoundGroup::Music);
    _soundManager->PlayMusic(_bgEventMusic);
}

void LocationsBGMusicController::PlayMusic() {
    _soundManager->StopSoundGroup(SoundGroup::Music);
    // Remembered as the one to leave out of the next draw, so that a track does not follow itself.
    _prevMusic = ListExtensions::GetRandomItemExcept(_bgMusic, _prevMusic, Rng());
    _soundManager->PlaySound(_prevMusic, SoundGroup::Music, SoundManager::MusicTag, /*isLoop=*/false,
                             /*dontDestroyOnLoad=*/false, {this, &LocationsBGMusicController::PlayMusic});
}

} // namespace wisp
