#pragma once

#include "engine/core/Component.h"

namespace wisp {

class ILocalizationController;
class SoundManager;

/// Starts the holiday's tune unless music is playing already. The tune plays on across scenes.
class ChristmassBGMusicController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Chooses the tune for a language, but only while there is silence.
    void Refresh(std::string_view languageCode);
    void PlayMusic();

private:
    void OnFirstFrame() override;

    SoundManager* _soundManager = nullptr;
    ILocalizationController* _localizationController = nullptr;
    std::string _bgMusic;
};

} // namespace wisp
