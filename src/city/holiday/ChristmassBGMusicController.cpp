/*
 * Picks a jingle for the current language at the first frame and starts it looping as music.
 * Refresh only stores the sound's key and PlayMusic acts on it, so Refresh has to run first. While
 * the key is empty, PlayMusic starts nothing.
 */
#include "city/holiday/ChristmassBGMusicController.h"

#include "audio/SoundManager.h"
#include "engine/core/Core.h"
#include "framework/neighbours/ILocalizationController.h"

namespace wisp {

WISP_COMPONENT(ChristmassBGMusicController);

void ChristmassBGMusicController::Describe(Fields& fields) {
    fields.Injected(_soundManager).Injected(_localizationController);
}

void ChristmassBGMusicController::OnFirstFrame() {
    Refresh(_localizationController->CurrentLanguageCode());
    PlayMusic();
}

// "ko" gives jingleBells_ko, while "de" falls back to jingleBells_en.
void ChristmassBGMusicController::Refresh(std::string_view languageCode) {
    if (!_soundManager->IsPlayedGroup(SoundGroup::Music))
        _bgMusic =
            fmt::format("jingleBells_{}", languageCode == "ru" || languageCode == "ko" ? languageCode : "en");
}

void ChristmassBGMusicController::PlayMusic() {
    constexpr float Volume = 0.4f;
    if (_bgMusic.empty())
        return;
    _soundManager->PlaySound(_bgMusic, SoundGroup::Music, SoundManager::MusicTag, /*isLoop=*/true,
                             /*dontDestroyOnLoad=*/true, {this, &ChristmassBGMusicController::PlayMusic});
    _soundManager->ChangeSoundVolume(SoundKeyType::key, _bgMusic, Volume, 0);
}

} // namespace wisp
