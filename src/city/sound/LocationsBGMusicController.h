#pragma once

#include "engine/core/Component.h"
#include "framework/ids/LocationId.h"

namespace wisp {

class ILocationService;
class SoundManager;

/// A street's music: its waiting tune if it is entered between cycles, and otherwise its tracks, shuffled.
class LocationsBGMusicController : public Component {
public:
    void Describe(Fields& fields) override;

    /// The next track, after which another follows.
    void PlayMusic();

private:
    void OnFirstFrame() override;

    ILocationService* _locationService = nullptr;
    SoundManager* _soundManager = nullptr;
    LocationId _locationId = LocationId::None;
    std::vector<std::string> _bgMusic;
    std::string _bgEventMusic;
    std::string _prevMusic;
};

} // namespace wisp
