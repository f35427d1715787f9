#pragma once

#include "engine/core/Service.h"
#include "framework/neighbours/IVoiceManager.h"

#include <deque>

namespace wisp {

class LevelChanger;
class SoundManager;

/// A change of scene stops the line that is speaking; those that wait go on into the next scene.
class VoiceManager : public Service, public IVoiceManager, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void PlayVoice(std::string_view key, std::string_view tag = VoiceTag, Callback<> callback = {},
                   int priority = NormalPriority) override;
    void StopCurrentVoiceAndQueue(bool withCallbacks = false) override;

private:
    struct Voice {
        std::string key;
        std::string tag;
        Callback<> callback;
        int priority = NormalPriority;
    };

    void ClearQueue(bool withCallbacks);
    void StopCurrentVoice();
    /// Does nothing while a line speaks, which a callback may have started meanwhile.
    void PlayNext();
    void OnSpoken();

    LevelChanger* _levelChanger = nullptr;
    SoundManager* _soundManager = nullptr;
    std::optional<Voice> _currentVoice;
    std::deque<Voice> _voicesQueue;
};

} // namespace wisp
