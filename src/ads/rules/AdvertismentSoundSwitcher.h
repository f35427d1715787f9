#pragma once

#include "engine/core/Service.h"

namespace wisp {

class AudioMixer;
class IAdvertismentController;
class IDebugService;

/// Silences the game while a full-screen ad is up.
class AdvertismentSoundSwitcher : public Service, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    void SetGameSound(bool isEnabled);

    IDebugService* _debugService = nullptr;
    IAdvertismentController* _advertismentController = nullptr;
    AudioMixer* _mixer = nullptr;
};

} // namespace wisp
