#pragma once

#include "engine/core/Component.h"

namespace wisp {

class LevelChanger;
class LoadscreenManager;
class SoundManager;

/// Plays a scene's tracks one after another in random order, once the load screen has gone.
class BGMusicController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void OnFirstFrame() override;

    void PlayMusic();

    SoundManager* _soundManager = nullptr;
    LevelChanger* _levelChanger = nullptr;
    LoadscreenManager* _loadscreenManager = nullptr;
    std::vector<std::string> _bgMusic;
    std::string _prevMusic;
};

} // namespace wisp
